#pragma once

#include "EnablableModelBase.h"
#include "FormatDiskData.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// Formatting drives after erasure; the file system is chosen by its number
// (0 exFAT, 1 FAT32, 2 NTFS).
class FormatDiskModel : public QObject, public EnablableModelBase<image_preferences::FormatDiskData>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(quint32 fsType READ fsType WRITE setFsType NOTIFY fsTypeChanged)

public:
    explicit FormatDiskModel(image_preferences::FormatDiskData *data);

    quint32 fsType() const { return m_data->type; }
    // A number that names no file system (-1 from a combo without a choice) is
    // refused: the document would write it as "Unknown".
    void setFsType(quint32 type);

    void notifyAll() override;

signals:
    void enabledChanged(bool enabled);
    void fsTypeChanged(quint32 fsType);
};

} // namespace orvik::image_configuration::preferences
