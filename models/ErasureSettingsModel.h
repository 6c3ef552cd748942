#pragma once

#include "ErasureSettingsData.h"
#include "ModelBase.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// Whether the operator may change the erasure settings on the product's screen.
class ErasureSettingsModel : public QObject, public ModelBase<image_preferences::ErasureSettingsData>
{
    Q_OBJECT
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY lockedChanged)

public:
    explicit ErasureSettingsModel(image_preferences::ErasureSettingsData *data);

    bool locked() const { return m_data->locked.get(); }
    void setLocked(bool locked);

    void notifyAll() override { emit lockedChanged(locked()); }

signals:
    void lockedChanged(bool locked);
};

} // namespace orvik::image_configuration::preferences
