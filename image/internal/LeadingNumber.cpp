/*
 * Reads the unsigned decimal number at the start of a text, after any white space, and clamps it
 * at the 64-bit maximum instead of wrapping.
 */
#include "LeadingNumber.h"

#include <cctype>
#include <limits>

namespace orvik {

std::optional<uint64_t> leadingNumber(std::string_view text)
{
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    if (at == text.size() || !std::isdigit(static_cast<unsigned char>(text[at])))
        return std::nullopt;

    constexpr uint64_t max = std::numeric_limits<uint64_t>::max();
    uint64_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        const unsigned digit = unsigned(text[at] - '0');
        // Checks before multiplying whether value * 10 + digit would pass max. Once clamped, value
        // stays at max, because max always exceeds (max - digit) / 10.
        value = value > (max - digit) / 10 ? max : value * 10 + digit;
    }
    return value;
}

} // namespace orvik
