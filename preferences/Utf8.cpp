#include "Utf8.h"

namespace orvik::image_preferences {

void truncateUtf8(std::string &text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return;
    std::size_t cut = maxBytes;
    // Continuation bytes are 10xxxxxx; step back to the start of the character
    // that the limit falls into.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.resize(cut);
}

} // namespace orvik::image_preferences
