/*
 * Each setter hands the record field, the new value and the change signal to setPlain. notifyAll
 * emits every signal with its current value, including the read-only availability.
 */
#include "AccessibilityModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

void AccessibilityModel::setScreenReaderEnabled(bool enabled)
{
    // The screen reader flag is stored in the record's `enabled` field.
    setPlain(m_data->enabled, enabled, this, &AccessibilityModel::screenReaderEnabledChanged);
}

void AccessibilityModel::setKeyEchoEnabled(bool enabled)
{
    setPlain(m_data->keyEcho, enabled, this, &AccessibilityModel::keyEchoEnabledChanged);
}

void AccessibilityModel::setSpeakingRate(int rate)
{
    setPlain(m_data->speakingRate, rate, this, &AccessibilityModel::speakingRateChanged);
}

void AccessibilityModel::notifyAll()
{
    emit availableChanged(available());
    emit screenReaderEnabledChanged(screenReaderEnabled());
    emit keyEchoEnabledChanged(keyEchoEnabled());
    emit speakingRateChanged(speakingRate());
}

} // namespace orvik::image_configuration::preferences
