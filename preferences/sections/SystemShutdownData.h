#pragma once

#include "SystemTerminationData.h"

namespace orvik::image_preferences {

// When the booted product shuts the machine down after an erasure.
class SystemShutdownData : public SystemTerminationData
{
public:
    SystemShutdownData() : SystemTerminationData("system_shutdown") {}
};

} // namespace orvik::image_preferences
