#pragma once

#include "ModelBase.h"
#include "SystemTerminationData.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// Whether the booted product shuts down (or restarts) the machine after every
// erasure process or only after a successful one. One instance per section.
class SystemTerminationModel : public QObject, public ModelBase<image_preferences::SystemTerminationData>
{
    Q_OBJECT
    Q_PROPERTY(bool afterErasure READ afterErasure WRITE setAfterErasure NOTIFY afterErasureChanged)
    Q_PROPERTY(bool afterSuccessfulErasure READ afterSuccessfulErasure WRITE setAfterSuccessfulErasure NOTIFY
                   afterSuccessfulErasureChanged)

public:
    explicit SystemTerminationModel(image_preferences::SystemTerminationData *data);

    bool afterErasure() const { return m_data->after_erasure.get(); }
    void setAfterErasure(bool after);
    bool afterSuccessfulErasure() const { return m_data->after_successful_erasure.get(); }
    void setAfterSuccessfulErasure(bool after);

    void notifyAll() override;

signals:
    void afterErasureChanged(bool afterErasure);
    void afterSuccessfulErasureChanged(bool afterSuccessfulErasure);
};

} // namespace orvik::image_configuration::preferences
