/*
 * Binds the two shutdown-after-erasure switches of a SystemTerminationData to QML properties. The
 * constructor registers a watch per field whose callback emits that field's signal, and each
 * setter stores through writeThrough.
 */
#include "SystemTerminationModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

using image_preferences::SystemTerminationData;

SystemTerminationModel::SystemTerminationModel(SystemTerminationData *data) : ModelBase(data)
{
    watch(&SystemTerminationData::after_erasure, [this] { emit afterErasureChanged(afterErasure()); });
    watch(&SystemTerminationData::after_successful_erasure,
          [this] { emit afterSuccessfulErasureChanged(afterSuccessfulErasure()); });
}

void SystemTerminationModel::setAfterErasure(bool after)
{
    writeThrough(m_data->after_erasure, after);
}

void SystemTerminationModel::setAfterSuccessfulErasure(bool after)
{
    writeThrough(m_data->after_successful_erasure, after);
}

void SystemTerminationModel::notifyAll()
{
    emit afterErasureChanged(afterErasure());
    // Both values are announced unconditionally, changed or not.
    emit afterSuccessfulErasureChanged(afterSuccessfulErasure());
}

} // namespace orvik::image_configuration::preferences
