/*
 * Ties a test's enabled flag to its mandatory flag. Watches on both fields emit the property
 * signals, and whenever the mandatory watch fires with required() true, setEnabled(true) follows.
 */
#include "HdwTestModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

using image_preferences::HardwareTestParams;

HdwTestModel::HdwTestModel(HardwareTestParams *data) : ModelBase(data)
{
    watch(&HardwareTestParams::enabled, [this] { emit enabledChanged(enabled()); });
    watch(&HardwareTestParams::mandatory, [this] {
        emit requiredChanged(required());
        if (required())
            setEnabled(true);
    });
}

void HdwTestModel::setEnabled(bool enabled)
{
    if (m_data)
        writeThrough(m_data->enabled, enabled || m_data->mandatory.get());
}

void HdwTestModel::setRequired(bool required)
{
    if (m_data)
        writeThrough(m_data->mandatory, required);
}

void HdwTestModel::notifyAll()
{
    emit enabledChanged(enabled());
    emit requiredChanged(required());
    emit isAutoChanged(isAuto());
}

} // namespace orvik::image_configuration::preferences
