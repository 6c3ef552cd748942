#include "FuzzCheck.h"

#include "Base64.h"
#include "KelmoraCryptoException.h"

#include <cstdint>
#include <string>

using KelmoraCrypto::Data;

namespace {

std::string asString(const Data &data)
{
    return data.empty() ? std::string() : std::string(reinterpret_cast<const char *>(data.bytes()), data.size());
}

} // namespace

// The input is tried both as Base64 text and as bytes to encode.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(bytes), size);

    const Data plain(bytes, size);
    const std::string encoded = KelmoraCrypto::base64Encode(plain);
    FUZZ_CHECK(encoded.size() == (size + 2) / 3 * 4);
    FUZZ_CHECK(asString(KelmoraCrypto::base64Decode(encoded)) == text);

    Data decoded;
    try {
        decoded = KelmoraCrypto::base64Decode(text);
    } catch (const KelmoraCryptoException &) {
        return 0;
    }
    // Decoding ignores the unused low bits of the last character before the "=" fill,
    // so only the fill's length and the characters before that one must come back.
    const std::size_t padding = size - (text.find_last_not_of('=') + 1);
    FUZZ_CHECK(size % 4 == 0 && padding <= 2);
    FUZZ_CHECK(decoded.size() == size / 4 * 3 - padding);
    const std::string reencoded = KelmoraCrypto::base64Encode(decoded);
    FUZZ_CHECK(reencoded.size() == size);
    const std::size_t exact = padding == 0 ? size : size - padding - 1;
    FUZZ_CHECK(reencoded.compare(0, exact, text, 0, exact) == 0);
    FUZZ_CHECK(reencoded.compare(size - padding, padding, text, size - padding, padding) == 0);
    return 0;
}
