/*
 * Duration limits come from the shared battery discharge table rather than from the record.
 * notifyAll also refreshes the embedded battery model.
 */
#include "BatteryDischargeTestModel.h"

#include "HardwareTestTables.h"
#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

using image_preferences::hardware_test_tables::batteryDischargeMinutesRestrictions;

uint BatteryDischargeTestModel::minDuration() const
{
    return batteryDischargeMinutesRestrictions().minimum;
}

uint BatteryDischargeTestModel::maxDuration() const
{
    return batteryDischargeMinutesRestrictions().maximum;
}

void BatteryDischargeTestModel::setDuration(uint minutes)
{
    // The minutes are stored without checking them against minDuration or maxDuration.
    setPlain(m_data->minutes, minutes, this, &BatteryDischargeTestModel::durationChanged);
}

void BatteryDischargeTestModel::notifyAll()
{
    emit durationChanged(duration());
    m_embedded.notifyAll();
}

} // namespace orvik::image_configuration::preferences
