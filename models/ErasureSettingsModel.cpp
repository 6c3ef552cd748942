/*
 * Keeps the locked flag and QML in step. The watch on the data's locked field emits lockedChanged,
 * so setLocked only writes through and emits nothing itself.
 */
#include "ErasureSettingsModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

using image_preferences::ErasureSettingsData;

ErasureSettingsModel::ErasureSettingsModel(ErasureSettingsData *data) : ModelBase(data)
{
    watch(&ErasureSettingsData::locked, [this] { emit lockedChanged(locked()); });
}

void ErasureSettingsModel::setLocked(bool locked)
{
    writeThrough(m_data->locked, locked);
}

} // namespace orvik::image_configuration::preferences
