#include "SystemTerminationModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

using image_preferences::SystemTerminationData;

SystemTerminationModel::SystemTerminationModel(SystemTerminationData *data) : ModelBase(data)
{
    watch(&SystemTerminationData::afterErasure, [this] { emit afterErasureChanged(afterErasure()); });
    watch(&SystemTerminationData::afterSuccessfulErasure,
          [this] { emit afterSuccessfulErasureChanged(afterSuccessfulErasure()); });
}

void SystemTerminationModel::setAfterErasure(bool after)
{
    writeThrough(m_data->afterErasure, after);
}

void SystemTerminationModel::setAfterSuccessfulErasure(bool after)
{
    writeThrough(m_data->afterSuccessfulErasure, after);
}

void SystemTerminationModel::notifyAll()
{
    emit afterErasureChanged(afterErasure());
    emit afterSuccessfulErasureChanged(afterSuccessfulErasure());
}

} // namespace orvik::image_configuration::preferences
