#pragma once

#include <cstdint>

namespace orvik::image_preferences {

// How the wireless network's key is managed. Held as 32 bits so that a value
// passed in unchecked is stored as it is (and written as "Unknown").
enum WirelessKeyEncryptionType : std::uint32_t {
    WKET_NONE = 0,
    WKET_WEP = 1,
    WKET_WPAPSK = 2,
    WKET_WPAEAP = 3,
};

} // namespace orvik::image_preferences
