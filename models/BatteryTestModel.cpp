/*
 * The threshold setter goes through setPlain, and notifyAll passes on to the embedded HdwTestModel
 * after emitting the threshold signal.
 */
#include "BatteryTestModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

void BatteryTestModel::setThreshold(uint threshold)
{
    setPlain(m_data->threshold, threshold, this, &BatteryTestModel::thresholdChanged);
}

void BatteryTestModel::notifyAll()
{
    emit thresholdChanged(threshold());
    m_embedded.notifyAll();
}

} // namespace orvik::image_configuration::preferences
