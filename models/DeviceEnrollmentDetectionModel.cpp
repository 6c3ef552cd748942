/*
 * Stores the persistent-software detection flag through setPlain with its change signal; notifyAll
 * re-announces the stored flag.
 */
#include "DeviceEnrollmentDetectionModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

void DeviceEnrollmentDetectionModel::setPersistentSoftwareEnabled(bool enabled)
{
    setPlain(m_data->persistentSoftware, enabled, this,
             &DeviceEnrollmentDetectionModel::persistentSoftwareEnabledChanged);
}

void DeviceEnrollmentDetectionModel::notifyAll()
{
    emit persistentSoftwareEnabledChanged(persistentSoftwareEnabled());
}

} // namespace orvik::image_configuration::preferences
