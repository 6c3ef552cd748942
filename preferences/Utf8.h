#pragma once

#include <cstddef>
#include <string>

namespace orvik::image_preferences {

// Cuts a UTF-8 text to at most `maxBytes` bytes without splitting a character,
// so a limit counted in bytes never leaves broken text in the document.
void truncateUtf8(std::string &text, std::size_t maxBytes);

} // namespace orvik::image_preferences
