#pragma once

#include <algorithm>
#include <optional>

namespace orvik {

// The range of a numeric setting. Fix-ups either clamp into it or, where a
// setting has a default, reset an out-of-range value to that default; editing
// models publish the bounds.
template <typename T>
struct Restrictions
{
    T minimum;
    T maximum;
    std::optional<T> defaultValue;

    bool contains(T value) const { return value >= minimum && value <= maximum; }
    T clamp(T value) const { return value < minimum ? minimum : std::min(value, maximum); }
    // The default for a value outside the range; the value itself otherwise.
    T resetIfOutside(T value) const { return contains(value) ? value : defaultValue.value_or(clamp(value)); }
};

} // namespace orvik
