#pragma once

#include "Restrictions.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <string>

// The names and limits that every hardware-test section shares: the top-level
// "hardware_tests" and the Chromebook tests of the external device service.
namespace orvik::image_preferences::hardware_test_tables {

// The tests with parameters of their own, which every section has.
inline constexpr char batteryTest[] = "battery";
inline constexpr char batteryDischargeTest[] = "battery_discharge";
inline constexpr char keyboardTest[] = "keyboard";
inline constexpr char memoryTest[] = "memory";
// Only the top-level section has a network test.
inline constexpr char networkTest[] = "network";

inline constexpr char passesAttribute[] = "passes";

inline constexpr std::uint32_t batteryDefaultThreshold = 60;
inline constexpr std::uint32_t batteryDischargeDefaultThreshold = 50;
inline constexpr std::uint32_t batteryDischargeDefaultMinutes = 10;

// The top-level section's plain tests, its tests with write, read and blank
// sub-tests, and the product versions from which some of its tests exist.
const std::set<std::string> &simpleTests();
const std::set<std::string> &extendedTests();
const std::map<std::string, QString> &testMinimumVersions();

// Percent of charge.
const Restrictions<std::uint32_t> &batteryThresholdRestrictions();
// Percentage points of charge lost.
const Restrictions<std::uint32_t> &batteryDischargeThresholdRestrictions();
const Restrictions<std::uint32_t> &batteryDischargeMinutesRestrictions();
const Restrictions<std::uint32_t> &memoryPassesRestrictions();

} // namespace orvik::image_preferences::hardware_test_tables
