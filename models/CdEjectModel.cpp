/*
 * Four independent eject flags, each set through setPlain with its own change signal; notifyAll
 * emits all four with their current values.
 */
#include "CdEjectModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

void CdEjectModel::setAfterBoot(bool eject)
{
    setPlain(m_data->afterBoot, eject, this, &CdEjectModel::afterBootChanged);
}

void CdEjectModel::setAfterErasure(bool eject)
{
    setPlain(m_data->afterErasure, eject, this, &CdEjectModel::afterErasureChanged);
}

void CdEjectModel::setAfterReport(bool eject)
{
    setPlain(m_data->afterReport, eject, this, &CdEjectModel::afterReportChanged);
}

void CdEjectModel::setAtShutdown(bool eject)
{
    setPlain(m_data->atShutdown, eject, this, &CdEjectModel::atShutdownChanged);
}

// Emits unconditionally, so listeners get every flag even when none has changed.
void CdEjectModel::notifyAll()
{
    emit afterBootChanged(afterBoot());
    emit afterErasureChanged(afterErasure());
    emit afterReportChanged(afterReport());
    emit atShutdownChanged(atShutdown());
}

} // namespace orvik::image_configuration::preferences
