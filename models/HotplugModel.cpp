/*
 * Exposes hotplug detection's enabled flag and a wait timeout held within a fixed range.
 */
#include "HotplugModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

const Restrictions<std::uint32_t> &HotplugModel::timeoutRange()
{
    // Built once on first call: 30 to 86400 seconds, that is half a minute to one day.
    static const Restrictions<std::uint32_t> range{30, 86400, std::nullopt};
    return range;
}

HotplugModel::HotplugModel(image_preferences::HotplugData *data)
    : EnablableModelBase(data, [this] { emit enabledChanged(enabled()); })
{
}

void HotplugModel::setTimeout(quint32 seconds)
{
    setClamped(m_data->timeout, seconds, timeoutRange(), this, &HotplugModel::timeoutChanged);
}

void HotplugModel::notifyAll()
{
    emit enabledChanged(enabled());
    emit timeoutChanged(timeout());
}

} // namespace orvik::image_configuration::preferences
