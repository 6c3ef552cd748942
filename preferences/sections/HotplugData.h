#pragma once

#include "EnablableElementData.h"

namespace orvik::image_preferences {

// Drives attached while the product runs.
class HotplugData : public EnablableElementData<HotplugData>
{
public:
    HotplugData() : EnablableElementData<HotplugData>(QString()) {}

    static std::string defaultTagName() { return "hotplug"; }
};

} // namespace orvik::image_preferences
