/*
 * Fuzzes Envelope::fromBase64 with three part lengths taken from the input. For any text it
 * accepts, the test checks that the decoded bytes split into ciphertext, IV, encrypted key and
 * extra part in that order, and that toBase64 gives back the encoding of those bytes. A text
 * rejected with KelmoraCryptoException ends the run without a finding; any failed check aborts.
 */
#include "FuzzCheck.h"

#include "Base64.h"
#include "Envelope.h"
#include "KelmoraCryptoException.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

using KelmoraCrypto::Data;
using KelmoraCrypto::Envelope;

namespace {

bool sameBytes(const Data &a, const unsigned char *b, std::size_t size)
{
    // memcmp is skipped for zero length, so an empty part's pointer is never read.
    return a.size() == size && (size == 0 || std::memcmp(a.bytes(), b, size) == 0);
}

// Mostly the lengths the system uses, sometimes any length up to the largest.
std::size_t partLength(FuzzedDataProvider &input)
{
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return input.ConsumeIntegralInRange<std::size_t>(0, 600);
    case 1:
        // Lengths near the largest size_t make the sum of the part lengths wrap around.
        return std::numeric_limits<std::size_t>::max() - input.ConsumeIntegralInRange<std::size_t>(0, 600);
    default:
        return input.ConsumeIntegral<std::size_t>();
    }
}

} // namespace

// The three part lengths come from the end of the input, the envelope text is the rest.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider input(bytes, size);
    const std::size_t keyLength = partLength(input);
    const std::size_t ivLength = partLength(input);
    const std::size_t extraLength = partLength(input);
    const std::string text = input.ConsumeRemainingBytesAsString();

    Envelope envelope;
    try {
        envelope = Envelope::fromBase64(text, keyLength, ivLength, extraLength);
    } catch (const KelmoraCryptoException &) {
        return 0;
    }
    // The text was accepted, so this decode is not guarded; a throw here ends the run.
    const Data decoded = KelmoraCrypto::base64Decode(text);
    const unsigned char *joined = decoded.bytes();
    FUZZ_CHECK(envelope.ciphertext.size() >= 1);
    // With keyLength 256, ivLength 16 and extraLength 0, a 300-byte decoded text must leave a
    // 28-byte ciphertext.
    FUZZ_CHECK(envelope.ciphertext.size() + ivLength + keyLength + extraLength == decoded.size());
    FUZZ_CHECK(sameBytes(envelope.ciphertext, joined, envelope.ciphertext.size()));
    // Each step moves joined past the part just compared, so the next check starts where that part
    // ends.
    joined += envelope.ciphertext.size();
    FUZZ_CHECK(sameBytes(envelope.iv, joined, ivLength));
    joined += ivLength;
    FUZZ_CHECK(sameBytes(envelope.encryptedKey, joined, keyLength));
    joined += keyLength;
    FUZZ_CHECK(sameBytes(envelope.extra, joined, extraLength));
    FUZZ_CHECK(envelope.toBase64() == KelmoraCrypto::base64Encode(decoded));
    return 0;
}
