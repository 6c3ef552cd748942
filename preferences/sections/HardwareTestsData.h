#pragma once

#include "HardwareTestsSection.h"
#include "NetworkTestParams.h"

namespace orvik::image_preferences {

// The hardware tests the booted product runs on the machine before or beside
// an erasure. Unlike the Chromebook tests, a test is written only for a product
// version that knows it, and the section has a network test of its own.
class HardwareTestsData : public HardwareTestsSection<HardwareTestsData>
{
public:
    HardwareTestsData() : HardwareTestsSection<HardwareTestsData>(false, QString()) {}

    void disableNonAutomaticTests() override;
    void disableAllTests() override;
    std::set<std::string> simpleTests() const override;
    std::set<std::string> extendedTests() const override;
    std::map<std::string, QString> testMinimumVersions() const override;
    void readOtherTest(const std::string &key, const QXmlStreamAttributes &attributes) override;
    void writeOtherTest(QXmlStreamWriter &writer, const std::string &key) const override;
    void addMissingTests() override;
    void applyVersions() override;

    NetworkTestParams network;
};

} // namespace orvik::image_preferences
