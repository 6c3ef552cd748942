#include "Base64.h"

#include "KelmoraCryptoException.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace KelmoraCrypto {

namespace {

const char *const decodeError = "Error decoding base64";

bool inAlphabet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// OpenSSL's decoder is lenient ("A===", "QU=D" pass); refuse here what
// base64Encode could never have written. Answers the number of "=" at the end.
std::size_t checkedPadding(const std::string &text)
{
    if (text.size() % 4 != 0 || text.size() > INT_MAX)
        throw KelmoraCryptoException(decodeError);
    const std::size_t body = text.find_last_not_of('=') + 1;
    const std::size_t padding = text.size() - body;
    if (padding > 2 || !std::all_of(text.begin(), text.begin() + body, inAlphabet))
        throw KelmoraCryptoException(decodeError);
    return padding;
}

} // namespace

std::string base64Encode(const Data &data)
{
    // EVP_EncodeBlock takes an int length; a whole number of three-byte groups
    // per call keeps the "=" fill at the very end.
    constexpr std::size_t chunk = 3 * 1024 * 1024;
    const std::size_t encodedSize = (data.size() + 2) / 3 * 4;
    // One more byte for the terminating zero that EVP_EncodeBlock writes.
    std::string text(encodedSize + 1, '\0');
    auto *out = reinterpret_cast<unsigned char *>(text.data());
    for (std::size_t offset = 0; offset < data.size(); offset += chunk) {
        const std::size_t length = std::min(chunk, data.size() - offset);
        out += EVP_EncodeBlock(out, data.bytes() + offset, static_cast<int>(length));
    }
    text.resize(encodedSize);
    return text;
}

Data base64Decode(const std::string &text)
{
    const std::size_t padding = checkedPadding(text);
    if (text.empty())
        return {};
    // EVP_DecodeBlock rather than a Base64 BIO: the BIO keeps decoded bytes in
    // a buffer of its own that it releases without zeroing. The "=" fill
    // decodes as zero bytes, which the final resize drops (zeroed).
    Data result;
    if (!result.resize(text.size() / 4 * 3))
        throw KelmoraCryptoException(decodeError);
    const int decoded = EVP_DecodeBlock(result.bytes(), reinterpret_cast<const unsigned char *>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0 || static_cast<std::size_t>(decoded) != result.size() || !result.resize(result.size() - padding))
        throw KelmoraCryptoException(decodeError);
    return result;
}

} // namespace KelmoraCrypto
