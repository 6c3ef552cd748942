#pragma once

#include "EnablableElementData.h"

namespace orvik::image_preferences {

// The fingerprint written onto erased drives.
class FingerprintData : public EnablableElementData<FingerprintData>
{
public:
    FingerprintData() : EnablableElementData<FingerprintData>(QString()) {}

    static std::string defaultTagName() { return "fingerprint"; }
};

} // namespace orvik::image_preferences
