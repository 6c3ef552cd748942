#pragma once

#include "EnablableElementData.h"

namespace orvik::image_preferences {

// The wired network connection of the booted product.
class NetworkData : public EnablableElementData<NetworkData>
{
public:
    NetworkData() : EnablableElementData<NetworkData>(QString()) {}

    static std::string defaultTagName() { return "network"; }
};

} // namespace orvik::image_preferences
