/*
 * Implements one standard row whose enabled flag is staged. setEnabled keeps a pending value
 * beside the stored one, and applyPending or dismissPending later writes or drops it. Pattern and
 * pattern type are written straight to the section.
 */
#include "ProcessStandardModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

ProcessStandardModel::ProcessStandardModel(image_preferences::ProcessStandardData *data, QObject *parent)
    : QObject(parent), m_data(data)
{
}

void ProcessStandardModel::setEnabled(bool enabled)
{
    // Compares with the shown value; setting the stored value back keeps a pending flag equal to
    // it.
    if (enabled == this->enabled())
        return;
    m_pendingEnabled = enabled;
    m_hasPending = true;
    emit enabledChanged(enabled);
}

void ProcessStandardModel::setPattern(const QString &pattern)
{
    setPlain(m_data->pattern, pattern, this, &ProcessStandardModel::patternChanged);
}

void ProcessStandardModel::setPatternType(const QString &type)
{
    setPlain(m_data->patternType, type, this, &ProcessStandardModel::patternTypeChanged);
}

void ProcessStandardModel::applyPending()
{
    // A flag equal to the stored one is written again.
    if (m_hasPending)
        m_data->enabled.set(m_pendingEnabled);
    m_hasPending = false;
    // The stored flag is emitted even when nothing was pending, so the box ends on the document's
    // value.
    emit enabledChanged(storedEnabled());
}

void ProcessStandardModel::dismissPending()
{
    m_hasPending = false;
    emit enabledChanged(storedEnabled());
}

} // namespace orvik::image_configuration::preferences
