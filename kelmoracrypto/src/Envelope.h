#pragma once

#include "Data.h"

#include <cstddef>
#include <string>

namespace KelmoraCrypto {

// The parts of an envelope-encrypted value. Its text form is one line of
// Base64 over ciphertext, IV, encrypted key and extra bytes in that order; the
// text states no lengths, so the reader must know all but the ciphertext's.
struct Envelope
{
    Data ciphertext;
    Data encryptedKey;
    Data iv;
    // Appended after everything else; empty in every envelope this system makes.
    Data extra;

    std::string toBase64() const;
    static Envelope fromBase64(const std::string &text, std::size_t encryptedKeyLength, std::size_t ivLength,
                               std::size_t extraLength);
};

} // namespace KelmoraCrypto
