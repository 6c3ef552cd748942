#pragma once

#include "EnablableElementData.h"

namespace orvik::image_preferences {

// Whether idle drives are spun down.
class SpinDownIdleDiskData : public EnablableElementData<SpinDownIdleDiskData>
{
public:
    SpinDownIdleDiskData() : EnablableElementData<SpinDownIdleDiskData>(QStringLiteral("3.3.0")) {}

    static std::string defaultTagName() { return "spin_down_idle_disk"; }
};

} // namespace orvik::image_preferences
