#pragma once

#include <cstdint>

namespace orvik::image_preferences {

// What the operator enters into a custom field: free text, one option of a
// list, or any number of options. Held as 32 bits so that a value the editor
// passes in unchecked is stored as it is (and written as "Unknown").
enum CustomFieldType : std::uint32_t {
    CFT_INPUT = 0,
    CFT_DROPDOWN = 1,
    CFT_MULTIDROPDOWN = 2,
    CFT_TOTAL
};

} // namespace orvik::image_preferences
