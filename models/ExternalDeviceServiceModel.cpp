/*
 * Stores the external device service's two ports, passing each one to setClamped with its own
 * restriction range and change signal. bind and notifyAll are forwarded to the hardware test
 * sub-model. EnablableModelBase handles the enabled flag and is given a callback that emits
 * enabledChanged.
 */
#include "ExternalDeviceServiceModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

using image_preferences::ExternalDeviceServiceData;

ExternalDeviceServiceModel::ExternalDeviceServiceModel(ExternalDeviceServiceData *data)
    : EnablableModelBase(data, [this] { emit enabledChanged(enabled()); }), m_chromebookHdwTests(&data->hardwareTests)
{
}

void ExternalDeviceServiceModel::setPort(quint32 port)
{
    setClamped(m_data->port, port, ExternalDeviceServiceData::portRestrictions(), this,
               &ExternalDeviceServiceModel::portChanged);
}

void ExternalDeviceServiceModel::setHttpsPort(quint32 port)
{
    setClamped(m_data->httpsPort, port, ExternalDeviceServiceData::httpsPortRestrictions(), this,
               &ExternalDeviceServiceModel::httpsPortChanged);
}

void ExternalDeviceServiceModel::bind(ExternalDeviceServiceData *newData)
{
    EnablableModelBase::bind(newData);
    // The sub-model keeps its own pointer to hardwareTests, so it has to be rebound together with
    // the base.
    m_chromebookHdwTests.bind(&newData->hardwareTests);
}

void ExternalDeviceServiceModel::notifyAll()
{
    emit enabledChanged(enabled());
    emit portChanged(port());
    emit httpsPortChanged(httpsPort());
    m_chromebookHdwTests.notifyAll();
}

} // namespace orvik::image_configuration::preferences
