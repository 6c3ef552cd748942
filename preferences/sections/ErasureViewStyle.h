#pragma once

#include <cstdint>

namespace orvik::image_preferences {

// How the product lays out the drives it erases; unset leaves it to the product.
enum ErasureViewStyle : std::int32_t {
    EVS_UNSET = -1,
    EVS_LIST = 0,
    EVS_GRID = 1,
    EVS_TOTAL
};

} // namespace orvik::image_preferences
