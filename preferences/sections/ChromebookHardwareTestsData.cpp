/*
 * Supplies the Chromebook section's test lists as function-local statics. Each is built once on
 * the first call and returned by value.
 */
#include "ChromebookHardwareTestsData.h"

namespace orvik::image_preferences {

std::set<std::string> ChromebookHardwareTestsData::simpleTests() const
{
    static const std::set<std::string> tests{"cpu", "display", "pointing_devices", "webcam"};
    return tests;
}

std::map<std::string, QString> ChromebookHardwareTestsData::testMinimumVersions() const
{
    // Each entry maps a test name to its version as text; every entry here is 4.6.0.
    static const std::map<std::string, QString> versions{{"display", QStringLiteral("4.6.0")},
                                                         {"keyboard", QStringLiteral("4.6.0")},
                                                         {"pointing_devices", QStringLiteral("4.6.0")},
                                                         {"webcam", QStringLiteral("4.6.0")}};
    return versions;
}

} // namespace orvik::image_preferences
