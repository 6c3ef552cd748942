#include "ReportViewModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

using image_preferences::ReportViewData;

ReportViewModel::ReportViewModel(ReportViewData *data) : ModelBase(data)
{
    watch(&ReportViewData::locked, [this] { emit lockedChanged(locked()); });
    watch(&ReportViewData::viewType, [this] { emit selectedModeIdChanged(selectedModeId()); });
}

void ReportViewModel::setLocked(bool locked)
{
    writeThrough(m_data->locked, locked);
}

void ReportViewModel::setSelectedModeId(int modeId)
{
    if (modeId != -1)
        setEnumeration(m_data->viewType, modeId, image_preferences::RVT_TOTAL, this,
                       &ReportViewModel::selectedModeIdChanged);
}

void ReportViewModel::notifyAll()
{
    emit lockedChanged(locked());
    emit selectedModeIdChanged(selectedModeId());
}

} // namespace orvik::image_configuration::preferences
