/*
 * Binds a switch and its numeric limit; the switch goes through a watch and writeThrough, the
 * limit through setClamped against the data's restrictions.
 */
#include "ThresholdBoolModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

ThresholdBoolModel::ThresholdBoolModel(image_preferences::ThresholdBoolData *data) : ModelBase(data)
{
    watch(&image_preferences::ThresholdBoolData::value, [this] { emit valueChanged(value()); });
}

void ThresholdBoolModel::setValue(bool value)
{
    writeThrough(m_data->value, value);
}

void ThresholdBoolModel::setThreshold(qint64 threshold)
{
    // A qint64 parameter keeps a negative number from QML negative until it is clamped, instead of
    // wrapping to a large unsigned value.
    setClamped(m_data->threshold, threshold, m_data->restrictions, this, &ThresholdBoolModel::thresholdChanged);
}

void ThresholdBoolModel::notifyAll()
{
    emit valueChanged(value());
    emit thresholdChanged(threshold());
}

} // namespace orvik::image_configuration::preferences
