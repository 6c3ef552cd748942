/*
 * Reads and writes the discharge test's parameters. The battery test base handles the enabled flag
 * and the threshold, and this code adds the duration, which the document holds in seconds and the
 * object holds in whole minutes.
 */
#include "BatteryDischargeTestParams.h"

#include "HardwareTestTables.h"
#include "XmlFields.h"
#include "XmlReadWrite.h"

namespace orvik::image_preferences {

using namespace hardware_test_tables;

namespace {

constexpr std::uint32_t secondsPerMinute = 60;

// Less than a minute, or nothing, means the default duration.
std::uint32_t minutesFrom(const std::string &secondsText)
{
    const std::uint32_t seconds = parseUnsigned(secondsText);
    // Example: "45" is below 60, so it gives the default minutes; "150" gives 2 by truncating
    // division, then that is clamped to the minutes range.
    if (seconds < secondsPerMinute)
        return batteryDischargeDefaultMinutes;
    return batteryDischargeMinutesRestrictions().clamp(seconds / secondsPerMinute);
}

} // namespace

BatteryDischargeTestParams::BatteryDischargeTestParams(bool enabledOnly)
    : BatteryTestParams(enabledOnly, batteryDischargeDefaultThreshold, batteryDischargeThresholdRestrictions())
    , minutes(batteryDischargeDefaultMinutes)
{
}

BatteryDischargeTestParams::BatteryDischargeTestParams(const QXmlStreamAttributes &attributes, bool enabledOnly)
    : BatteryTestParams(attributes, enabledOnly, batteryDischargeDefaultThreshold,
                        batteryDischargeThresholdRestrictions())
    , minutes(minutesFrom(readAttributeString(attributes, QStringLiteral("duration"))))
{
}

void BatteryDischargeTestParams::writeAttributes(QXmlStreamWriter &writer) const
{
    BatteryTestParams::writeAttributes(writer);
    // Minutes go back out as seconds, so a read of "150" is later written as 120.
    writeUnsignedAttribute(writer, QStringLiteral("duration"), minutes * secondsPerMinute);
}

} // namespace orvik::image_preferences
