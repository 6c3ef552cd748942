#pragma once

#include "HardwareTestsSection.h"

namespace orvik::image_preferences {

// The hardware tests the external device service runs on the Chromebooks it
// serves. They are written with their "enabled" flag alone.
class ChromebookHardwareTestsData : public HardwareTestsSection<ChromebookHardwareTestsData>
{
public:
    ChromebookHardwareTestsData() : HardwareTestsSection<ChromebookHardwareTestsData>(true, QStringLiteral("4.3.0")) {}

    std::set<std::string> simpleTests() const override;
    std::set<std::string> extendedTests() const override { return {}; }
    // Kept as data only: the Chromebook tests are not bounded by version, so
    // every one is written whatever the document's version.
    std::map<std::string, QString> testMinimumVersions() const override;
};

} // namespace orvik::image_preferences
