#pragma once

#include "SystemTerminationData.h"

namespace orvik::image_preferences {

// When the booted product restarts the machine after an erasure.
class SystemRestartData : public SystemTerminationData
{
public:
    SystemRestartData() : SystemTerminationData("system_restart") {}
};

} // namespace orvik::image_preferences
