/*
 * Builds each shared test table once, as a function-local static, and hands out references to it.
 * The two sets name the top-level section's plain tests and its extended tests. The map gives the
 * lowest document version for the tests that need one; a test not in the map gets no minimum from
 * it.
 */
#include "HardwareTestTables.h"

namespace orvik::image_preferences::hardware_test_tables {

const std::set<std::string> &simpleTests()
{
    static const std::set<std::string> tests{"bios_logo",        "cpu",          "display", "microphone", "motherboard",
                                             "pointing_devices", "sim_presence", "sound",   "speaker",    "touchscreen",
                                             "webcam",           "wifi"};
    return tests;
}

const std::set<std::string> &extendedTests()
{
    static const std::set<std::string> tests{"optical_devices", "usb_ports"};
    return tests;
}

const std::map<std::string, QString> &testMinimumVersions()
{
    // The versions are kept as text and parsed where they are applied to the tests.
    static const std::map<std::string, QString> versions{{"bios_logo", QStringLiteral("4.3.0")},
                                                         {"microphone", QStringLiteral("4.7.0")},
                                                         {"sim_presence", QStringLiteral("4.5.0")},
                                                         {"speaker", QStringLiteral("4.7.0")},
                                                         {"touchscreen", QStringLiteral("4.6.0")}};
    return versions;
}

const Restrictions<std::uint32_t> &batteryThresholdRestrictions()
{
    // The three battery ranges carry no default here; their defaults are separate constants in the
    // header.
    static const Restrictions<std::uint32_t> restrictions{1, 100, std::nullopt};
    return restrictions;
}

const Restrictions<std::uint32_t> &batteryDischargeThresholdRestrictions()
{
    static const Restrictions<std::uint32_t> restrictions{1, 90, std::nullopt};
    return restrictions;
}

const Restrictions<std::uint32_t> &batteryDischargeMinutesRestrictions()
{
    static const Restrictions<std::uint32_t> restrictions{1, 60, std::nullopt};
    return restrictions;
}

const Restrictions<std::uint32_t> &memoryPassesRestrictions()
{
    // Memory passes admit 0 and default to 1.
    static const Restrictions<std::uint32_t> restrictions{0, 99, 1};
    return restrictions;
}

} // namespace orvik::image_preferences::hardware_test_tables
