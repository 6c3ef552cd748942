#pragma once

#include "ModelBase.h"
#include "RaidData.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// How RAID arrays reach the erasure. The document's rules hide logical disks
// while a report is made per drive, so that switch is observed.
class RaidModel : public QObject, public ModelBase<image_preferences::RaidData>
{
    Q_OBJECT
    Q_PROPERTY(bool showLogicalDisks READ showLogicalDisks WRITE setShowLogicalDisks NOTIFY showLogicalDisksChanged)
    Q_PROPERTY(bool enablePassthrough READ enablePassthrough WRITE setEnablePassthrough NOTIFY enablePassthroughChanged)

public:
    explicit RaidModel(image_preferences::RaidData *data);

    bool showLogicalDisks() const { return m_data->showLogicalDisks.get(); }
    bool enablePassthrough() const { return m_data->enablePassthrough; }

    void setShowLogicalDisks(bool show);
    void setEnablePassthrough(bool enable);

    void notifyAll() override;

signals:
    void showLogicalDisksChanged(bool showLogicalDisks);
    void enablePassthroughChanged(bool enablePassthrough);
};

} // namespace orvik::image_configuration::preferences
