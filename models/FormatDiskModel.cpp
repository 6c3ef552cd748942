/*
 * Exposes the enabled flag and the file-system number of the format-after-erasure section over
 * FormatDiskData.
 */
#include "FormatDiskModel.h"

#include "ModelSetters.h"

#include <limits>

namespace orvik::image_configuration::preferences {

namespace {

constexpr int fileSystemCount = 3;

} // namespace

FormatDiskModel::FormatDiskModel(image_preferences::FormatDiskData *data)
    : EnablableModelBase(data, [this] { emit enabledChanged(enabled()); })
{
}

void FormatDiskModel::setFsType(quint32 type)
{
    // A quint32 above INT_MAX, such as 4294967295 from a combo's -1, is mapped to -1 explicitly
    // rather than narrowed by the cast.
    const int index = type > static_cast<quint32>(std::numeric_limits<int>::max()) ? -1 : static_cast<int>(type);
    setEnumeration(m_data->type, index, fileSystemCount, this, &FormatDiskModel::fsTypeChanged);
}

void FormatDiskModel::notifyAll()
{
    emit enabledChanged(enabled());
    emit fsTypeChanged(fsType());
}

} // namespace orvik::image_configuration::preferences
