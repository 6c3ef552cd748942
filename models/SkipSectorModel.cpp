#include "SkipSectorModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

namespace {

bool outOfLimits(qint64 sector)
{
    return sector > SkipSectorModel::maxSector || sector < SkipSectorModel::minSector;
}

// Stores a flag and tells when it changed.
template <typename Signal>
void update(bool &flag, bool value, SkipSectorModel *model, Signal signal)
{
    if (flag == value)
        return;
    flag = value;
    emit(model->*signal)(value);
}

} // namespace

SkipSectorModel::SkipSectorModel(image_preferences::SkipSector *data) : ModelBase(data)
{
    updateValidity();
}

void SkipSectorModel::setStartSector(qint64 sector)
{
    if (sector == m_data->startSector)
        return;
    m_data->startSector = sector;
    updateValidity();
    emit startSectorChanged(sector);
}

void SkipSectorModel::setEndSector(qint64 sector)
{
    if (sector == m_data->endSector)
        return;
    m_data->endSector = sector;
    updateValidity();
    emit endSectorChanged(sector);
}

void SkipSectorModel::setComment(const QString &comment)
{
    setPlain(m_data->comment, comment, this, &SkipSectorModel::commentChanged);
}

void SkipSectorModel::setOverlapping(bool overlapping)
{
    const bool wasInvalid = invalid();
    update(m_overlapping, overlapping, this, &SkipSectorModel::overlappingChanged);
    if (invalid() != wasInvalid)
        emit invalidityChanged(invalid());
}

void SkipSectorModel::updateValidity()
{
    const bool wasInvalid = invalid();
    update(m_startGtEnd, static_cast<quint64>(m_data->startSector) > static_cast<quint64>(m_data->endSector), this,
           &SkipSectorModel::startGtEndChanged);
    update(m_startOverMax, outOfLimits(m_data->startSector), this, &SkipSectorModel::startOverMaxChanged);
    update(m_endOverMax, outOfLimits(m_data->endSector), this, &SkipSectorModel::endOverMaxChanged);
    if (invalid() != wasInvalid)
        emit invalidityChanged(invalid());
}

void SkipSectorModel::notifyAll()
{
    emit startSectorChanged(startSector());
    emit endSectorChanged(endSector());
    emit commentChanged(comment());
    emit startOverMaxChanged(m_startOverMax);
    emit endOverMaxChanged(m_endOverMax);
    emit startGtEndChanged(m_startGtEnd);
    emit overlappingChanged(m_overlapping);
    emit invalidityChanged(invalid());
}

} // namespace orvik::image_configuration::preferences
