#pragma once

#include "Data.h"

#include <string>

namespace KelmoraCrypto {

// Standard Base64 (A-Z a-z 0-9 + /, "=" fill) on one line without line breaks.
std::string base64Encode(const Data &data);

// Accepts only what base64Encode writes: a length that is a multiple of four,
// the standard alphabet, and at most two "=" that end the text.
Data base64Decode(const std::string &text);

} // namespace KelmoraCrypto
