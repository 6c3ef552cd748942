/*
 * Exposes the fingerprint's enabled flag, its target sector and the sector range to QML over a
 * FingerprintData record. setLocation passes locationRestrictions() to setClamped. When the
 * minimum changes, the constructor's watch clamps the stored location itself.
 */
#include "FingerprintModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

namespace {

qulonglong sectorOf(const QString &text)
{
    return text.toULongLong(nullptr, 10);
}

} // namespace

FingerprintModel::FingerprintModel(image_preferences::FingerprintData *data)
    : EnablableModelBase(data, [this] { emit enabledChanged(enabled()); })
{
    // The location is announced before the new minimum, so that the field never
    // judges the old location against the new range.
    watch(&image_preferences::FingerprintData::minLocation, [this] {
        // Clamping here keeps a stored location valid once the minimum rises above it, without
        // waiting for the next setLocation.
        m_data->location = m_data->locationRestrictions().clamp(m_data->location);
        emit locationChanged(location());
        emit minLocationChanged(minLocation());
    });
}

void FingerprintModel::setLocation(qulonglong sector)
{
    setClamped(m_data->location, sector, m_data->locationRestrictions(), this, &FingerprintModel::locationChanged);
}

bool FingerprintModel::lessThanMinLocation(const QString &text) const
{
    // With a minimum above 0, empty or non-numeric text reads as 0 and so reports below the
    // minimum.
    return sectorOf(text) < minLocation();
}

bool FingerprintModel::greaterThanMaxLocation(const QString &text) const
{
    return sectorOf(text) > maxLocation();
}

void FingerprintModel::notifyAll()
{
    emit enabledChanged(enabled());
    emit minLocationChanged(minLocation());
    emit locationChanged(location());
}

} // namespace orvik::image_configuration::preferences
