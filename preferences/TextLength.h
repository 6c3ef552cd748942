#pragma once

#include "Restrictions.h"

#include <cstdint>
#include <string>

namespace orvik::image_preferences {

// Secrets are limited in bytes of their UTF-8 text, as the booted product
// counts them, not in characters.
inline bool lengthWithin(const std::string &text, const Restrictions<std::uint32_t> &range)
{
    return text.size() >= range.minimum && text.size() <= range.maximum;
}

} // namespace orvik::image_preferences
