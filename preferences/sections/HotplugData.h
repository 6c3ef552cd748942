/*
 * Declares the hotplug section, an enablable element tagged "hotplug" with no minimum version. Its
 * only field of its own is the timeout, in seconds, which its readElement and writeContent handle.
 */
#pragma once

#include "EnablableElementData.h"

#include <cstdint>

namespace orvik::image_preferences {

// Drives attached while the product runs.
class HotplugData : public EnablableElementData<HotplugData>
{
public:
    HotplugData() : EnablableElementData<HotplugData>(QString()) {}

    static std::string defaultTagName() { return "hotplug"; }

    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    // Seconds.
    std::uint32_t timeout = 0;
};

} // namespace orvik::image_preferences
