#pragma once

#include "ModelBase.h"
#include "ReportViewData.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// The report view the booted product opens, and whether the operator may
// switch it. The document's rules may lock it, so both fields are watched.
class ReportViewModel : public QObject, public ModelBase<image_preferences::ReportViewData>
{
    Q_OBJECT
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY lockedChanged)
    Q_PROPERTY(int selectedModeId READ selectedModeId WRITE setSelectedModeId NOTIFY selectedModeIdChanged)

public:
    explicit ReportViewModel(image_preferences::ReportViewData *data);

    bool locked() const { return m_data->locked.get(); }
    void setLocked(bool locked);

    int selectedModeId() const { return m_data->viewType.get(); }
    // -1 (no selection) is ignored; a number that names no view is refused.
    void setSelectedModeId(int modeId);

    void notifyAll() override;

signals:
    void lockedChanged(bool locked);
    void selectedModeIdChanged(int modeId);
};

} // namespace orvik::image_configuration::preferences
