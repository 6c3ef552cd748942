#pragma once

#include <string>

namespace KelmoraCrypto {

// The earliest error in this thread's OpenSSL error queue, removed from it;
// empty when the queue holds none.
std::string opensslErrorText();

} // namespace KelmoraCrypto
