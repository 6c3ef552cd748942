/*
 * Turns one queued OpenSSL error into text for exception messages.
 */
#include "OpenSslError.h"

#include <openssl/err.h>

namespace KelmoraCrypto {

std::string opensslErrorText()
{
    const unsigned long code = ERR_get_error();
    if (code == 0)
        return {};
    // Longer messages are cut to 255 characters.
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

} // namespace KelmoraCrypto
