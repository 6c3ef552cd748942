#include "ExternalDeviceServiceModel.h"

namespace orvik::image_configuration::preferences {

using image_preferences::ExternalDeviceServiceData;

ExternalDeviceServiceModel::ExternalDeviceServiceModel(ExternalDeviceServiceData *data)
    : EnablableModelBase(data, [this] { emit enabledChanged(enabled()); })
    , m_chromebookHdwTests(&data->hardwareTests)
{
}

void ExternalDeviceServiceModel::bind(ExternalDeviceServiceData *newData)
{
    EnablableModelBase::bind(newData);
    m_chromebookHdwTests.bind(&newData->hardwareTests);
}

void ExternalDeviceServiceModel::notifyAll()
{
    emit enabledChanged(enabled());
    m_chromebookHdwTests.notifyAll();
}

} // namespace orvik::image_configuration::preferences
