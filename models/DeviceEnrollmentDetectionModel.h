/*
 * Exposes the device enrollment detection section to QML as one boolean property,
 * persistentSoftwareEnabled, kept in the data's persistentSoftware field.
 */
#pragma once

#include "DeviceEnrollmentDetectionData.h"
#include "ModelBase.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// Whether the product looks for management software that would re-enroll an
// erased device.
class DeviceEnrollmentDetectionModel : public QObject,
                                       public ModelBase<image_preferences::DeviceEnrollmentDetectionData>
{
    Q_OBJECT
    Q_PROPERTY(bool persistentSoftwareEnabled READ persistentSoftwareEnabled WRITE setPersistentSoftwareEnabled NOTIFY
                   persistentSoftwareEnabledChanged)

public:
    explicit DeviceEnrollmentDetectionModel(image_preferences::DeviceEnrollmentDetectionData *data) : ModelBase(data) {}

    // Reads the data directly. No watch is set, so a change made to the data elsewhere reaches QML
    // only when notifyAll runs.
    bool persistentSoftwareEnabled() const { return m_data->persistentSoftware; }
    void setPersistentSoftwareEnabled(bool enabled);

    void notifyAll() override;

signals:
    void persistentSoftwareEnabledChanged(bool persistentSoftwareEnabled);
};

} // namespace orvik::image_configuration::preferences
