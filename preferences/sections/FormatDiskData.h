#pragma once

#include "EnablableElementData.h"

namespace orvik::image_preferences {

// Formatting drives after erasure.
class FormatDiskData : public EnablableElementData<FormatDiskData>
{
public:
    FormatDiskData() : EnablableElementData<FormatDiskData>(QString()) {}

    static std::string defaultTagName() { return "format_disk"; }
};

} // namespace orvik::image_preferences
