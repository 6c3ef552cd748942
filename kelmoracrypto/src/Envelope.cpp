/*
 * Converts an Envelope to and from one Base64 line. toBase64 joins ciphertext, IV, encrypted key
 * and extra, in that order, before encoding. fromBase64 decodes, subtracts the three known lengths
 * to find the ciphertext length, and cuts the bytes back into the four parts.
 */
#include "Envelope.h"

#include "Base64.h"
#include "KelmoraCryptoException.h"

#include <cstring>

namespace KelmoraCrypto {

namespace {

// Copies length bytes starting at offset into a new Data; callers keep offset plus length within
// bytes.
Data slice(const Data &bytes, std::size_t offset, std::size_t length)
{
    Data part;
    if (!part.resize(length))
        throw KelmoraCryptoException("Can't allocate memory");
    if (length > 0)
        std::memcpy(part.bytes(), bytes.bytes() + offset, length);
    return part;
}

} // namespace

std::string Envelope::toBase64() const
{
    Data joined(ciphertext.size() + iv.size() + encryptedKey.size() + extra.size());
    std::size_t offset = 0;
    for (const Data *part : {&ciphertext, &iv, &encryptedKey, &extra}) {
        if (!part->empty())
            std::memcpy(joined.bytes() + offset, part->bytes(), part->size());
        offset += part->size();
    }
    return base64Encode(joined);
}

Envelope Envelope::fromBase64(const std::string &text, std::size_t encryptedKeyLength, std::size_t ivLength,
                              std::size_t extraLength)
{
    const Data decoded = base64Decode(text);
    // Compared one length at a time so that absurd lengths cannot wrap around.
    std::size_t rest = decoded.size();
    // Each check needs strictly more bytes than the part, so the ciphertext is never empty.
    // Example: with 48 decoded bytes, key 0, IV 16 and extra 0, rest goes 48, 32, 32, and the IV
    // is bytes 32 to 47.
    for (std::size_t length : {encryptedKeyLength, ivLength, extraLength}) {
        if (rest <= length)
            throw KelmoraCryptoException("Too small base64 data");
        rest -= length;
    }
    const std::size_t ciphertextLength = rest;

    Envelope envelope;
    envelope.ciphertext = slice(decoded, 0, ciphertextLength);
    envelope.iv = slice(decoded, ciphertextLength, ivLength);
    envelope.encryptedKey = slice(decoded, ciphertextLength + ivLength, encryptedKeyLength);
    envelope.extra = slice(decoded, decoded.size() - extraLength, extraLength);
    return envelope;
}

} // namespace KelmoraCrypto
