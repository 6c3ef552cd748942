// Runs with OpenSSL's allocator replaced, so that allocations can be made to
// fail and released blocks can be inspected, and with the random source
// broken in child processes. Kept apart from the other tests because both
// hooks act on the whole process. Covers Data, ObfuscatedData, Base64,
// PrivateKey, PublicKey, Envelope and EnvelopeEncryption.
#include "Base64.h"
#include "CryptoTestSupport.h"
#include "Envelope.h"
#include "EnvelopeEncryption.h"
#include "ObfuscatedData.h"
#include "PrivateKey.h"
#include "PublicKey.h"

#include <gtest/gtest.h>

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <unistd.h>
#include <unordered_map>

using cryptotest::bytesOf;
using cryptotest::dataOf;
using cryptotest::thrownText;
using KelmoraCrypto::Data;
using KelmoraCrypto::Envelope;
using KelmoraCrypto::ObfuscatedData;

namespace {

// Allocations of exactly this size fail; 0 lets every allocation through.
std::size_t failingSize = 0;
// While set, a released block that still holds these bytes is remembered.
std::string watchedSecret;
// When set, only blocks whose allocation site lies in the library's own sources are scanned for
// the secret.
bool watchOnlyLibraryBlocks = false;
// Set by testFree when a scanned block still held the watched bytes. Each test resets it before
// use.
bool secretReleasedUnzeroed = false;

// size bounds the scan in testFree. fromLibrary records whether the allocating file path contains
// "kelmoracrypto/src/".
struct Block
{
    std::size_t size;
    bool fromLibrary;
};

// Never destroyed: OpenSSL releases memory after static destructors have run.
auto *const blocks = new std::unordered_map<void *, Block>;

// Null results from failed allocations are not recorded. A null file name counts as outside the
// library.
void remember(void *block, std::size_t size, const char *file)
{
    if (block)
        (*blocks)[block] = Block{size, file && std::strstr(file, "kelmoracrypto/src/")};
}

// Only the one configured size fails, so the test can target a single buffer while the allocations
// around it succeed.
void *testMalloc(std::size_t size, const char *file, int)
{
    if (size == failingSize)
        return nullptr;
    void *block = std::malloc(size);
    remember(block, size, file);
    return block;
}

// A failing size returns before the entry is erased, so the original block stays tracked, just as
// realloc leaves it valid.
void *testRealloc(void *block, std::size_t size, const char *file, int)
{
    if (size == failingSize)
        return nullptr;
    blocks->erase(block);
    void *moved = std::realloc(block, size);
    remember(moved, size, file);
    return moved;
}

// The whole recorded size is searched for the secret before freeing. Blocks never recorded, such
// as those allocated before the hooks, are freed without a check.
void testFree(void *block, const char *, int)
{
    const auto found = blocks->find(block);
    if (found != blocks->end()) {
        const std::string_view contents(static_cast<const char *>(block), found->second.size);
        if (!watchedSecret.empty() && (found->second.fromLibrary || !watchOnlyLibraryBlocks)
            && contents.find(watchedSecret) != std::string_view::npos)
            secretReleasedUnzeroed = true;
        blocks->erase(found);
    }
    std::free(block);
}

// CRYPTO_set_mem_functions is refused once OpenSSL has allocated anything. Running it as a
// namespace-scope initializer gets it in first, and every fixture asserts the result.
const bool hooksInstalled = CRYPTO_set_mem_functions(testMalloc, testRealloc, testFree) == 1;

class AllocationFailureTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(hooksInstalled); }
    // Resetting here keeps a failed expectation from leaving later allocations failing.
    void TearDown() override { failingSize = 0; }
};

TEST_F(AllocationFailureTest, constructionThrowsAndHoldsNothing)
{
    // 4321 is chosen to match only the Data buffer under test.
    failingSize = 4321;
    EXPECT_EQ(thrownText([] { Data data(4321); }), "Data::Data= not enough memory");
    const std::string bytes(4321, 'x');
    EXPECT_EQ(thrownText([&] { Data data(bytes.data(), bytes.size()); }), "Data::Data= not enough memory");
}

TEST_F(AllocationFailureTest, failedAssignmentLeavesTheTargetIntact)
{
    const Data large(4321);
    Data target = dataOf("intact");
    failingSize = 4321;
    // A failed copy must throw and leave the target holding its old bytes.
    EXPECT_EQ(thrownText([&] { target = large; }), "Data::Data= not enough memory");
    EXPECT_EQ(bytesOf(target), "intact");
    EXPECT_EQ(thrownText([&] { Data copy(large); }), "Data::Data= not enough memory");
}

TEST_F(AllocationFailureTest, failedResizeAnswersFalseAndKeepsTheBytes)
{
    Data data = dataOf("0123456789abcdef");
    failingSize = 64;
    // resize reports failure by returning false rather than throwing, and the old contents stay
    // readable.
    EXPECT_FALSE(data.resize(64));
    EXPECT_EQ(bytesOf(data), "0123456789abcdef");
}

TEST_F(AllocationFailureTest, failedWrapKeepsThePreviousValue)
{
    ObfuscatedData wrapped(dataOf("previous"));
    const Data value(500);
    // The failing size, 1000, is twice the value's 500 bytes. That is the allocation wrap is
    // expected to make.
    failingSize = 1000;
    EXPECT_EQ(thrownText([&] { wrapped.wrap(value); }), "ObfuscatedData::wrap memory error");
    EXPECT_EQ(bytesOf(wrapped.unwrap()), "previous");
}

TEST_F(AllocationFailureTest, decodingWithoutMemoryIsADecodingError)
{
    const std::string text = KelmoraCrypto::base64Encode(dataOf(std::string(300, 'b')));
    // Only the 300-byte decode buffer fails, and the failure surfaces as an ordinary decoding
    // error.
    failingSize = 300;
    EXPECT_EQ(thrownText([&] { KelmoraCrypto::base64Decode(text); }), "Error decoding base64");
}

TEST_F(AllocationFailureTest, envelopeWithoutMemoryForTheCiphertext)
{
    const std::string text = KelmoraCrypto::base64Encode(dataOf(std::string(300, 'b')));
    // The decode buffer of 300 bytes succeeds. Only the ciphertext buffer of 300 - 16 - 16 = 268
    // bytes fails.
    failingSize = 300 - 16 - 16;
    EXPECT_EQ(thrownText([&] { Envelope::fromBase64(text, 16, 16, 0); }), "Can't allocate memory");
}

struct ReleaseCase
{
    const char *name;
    void (*use)(const std::string &secret);
};

class ReleasedBufferTest : public testing::TestWithParam<ReleaseCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(hooksInstalled); }
    void TearDown() override { watchedSecret.clear(); }
};

TEST_P(ReleasedBufferTest, holdsNoSecretOnceReleased)
{
    const std::string secret = "a secret that must not outlive its buffer";
    secretReleasedUnzeroed = false;
    // Watching is armed only around the use, so allocations made by the test framework itself are
    // not scanned.
    watchedSecret = secret;
    GetParam().use(secret);
    // Cleared before the check; TearDown also clears it if the use stops early on an assertion.
    watchedSecret.clear();
    EXPECT_FALSE(secretReleasedUnzeroed);
}

INSTANTIATE_TEST_SUITE_P(
    Buffers, ReleasedBufferTest,
    testing::Values(ReleaseCase{"destroyed", [](const std::string &secret) { Data data = dataOf(secret); }},
                    ReleaseCase{"grown",
                                [](const std::string &secret) {
                                    Data data = dataOf(secret);
                                    // Growing moves the bytes to a new buffer, and the old one
                                    // must be released without the secret.
                                    ASSERT_TRUE(data.resize(4 * secret.size()));
                                }},
                    ReleaseCase{"assignedOver",
                                [](const std::string &secret) {
                                    Data data = dataOf(secret);
                                    // Assignment releases the buffer that held the secret.
                                    data = dataOf("other");
                                }},
                    ReleaseCase{"unwrapped",
                                [](const std::string &secret) { ObfuscatedData(dataOf(secret)).unwrap(); }},
                    ReleaseCase{"decoded",
                                [](const std::string &secret) {
                                    KelmoraCrypto::base64Decode(KelmoraCrypto::base64Encode(dataOf(secret)));
                                }}),
    [](const testing::TestParamInfo<ReleaseCase> &info) { return std::string(info.param.name); });

// Only the library's own blocks count here: OpenSSL 3.0's key decoders
// release their copy of the DER form unzeroed, out of this library's reach.
TEST(ReleasedKeyTest, derFormIsZeroedAfterEveryUse)
{
    ASSERT_TRUE(hooksInstalled);
    const std::string pem = cryptotest::generatedKey(2048).privatePem;
    // Gives the key in PKCS#1 DER, the form the library is checked for leaving behind.
    const std::string der = cryptotest::openssl("rsa -outform DER -traditional", pem);
    secretReleasedUnzeroed = false;
    // The slice comes from the middle rather than the start, away from the leading structure bytes
    // that RSA keys of one size share.
    watchedSecret = der.substr(der.size() / 2, 32);
    watchOnlyLibraryBlocks = true;
    {
        // The block scope destroys the key and the encryption before the watch is disarmed. Their
        // releases are therefore scanned too. The private key also serves as the sealing key here.
        const auto key = std::make_shared<KelmoraCrypto::PrivateKey>("reportSignatureKey", pem);
        key->keyFingerprint();
        const KelmoraCrypto::EnvelopeEncryption encryption(key, EVP_aes_256_cbc(), RSA_PKCS1_OAEP_PADDING);
        KelmoraCrypto::EnvelopeEncryption::open(key, encryption.seal(dataOf("text")));
    }
    watchedSecret.clear();
    watchOnlyLibraryBlocks = false;
    EXPECT_FALSE(secretReleasedUnzeroed);
}

struct RandomUse
{
    const char *name;
    void (*use)(const std::string &pem);
    const char *text;
};

class RandomSourceFailureTest : public testing::TestWithParam<RandomUse>
{};

// In a fresh child process (the random generator must not exist yet), with
// an unknown generator type so that every request for random bytes fails.
TEST_P(RandomSourceFailureTest, throwsInsteadOfLeavingBytesUnset)
{
    // The threadsafe style runs the death test in a newly started process, so the random generator
    // has not been created yet when the type is set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string pem = cryptotest::generatedKey(2048).privatePem;
    // Exit code 3 means the generator type was not accepted, so the test proves nothing. Exit code
    // 1 means a different message was thrown. The text goes to stderr so a mismatch shows in the
    // failure, while the empty pattern accepts any output. _exit skips destructors and atexit
    // handlers in the child.
    EXPECT_EXIT(
        {
            if (RAND_set_DRBG_type(nullptr, "NO-SUCH-GENERATOR", nullptr, nullptr, nullptr) != 1)
                _exit(3);
            const std::string text = thrownText([&] { GetParam().use(pem); });
            std::cerr << text << std::endl;
            _exit(text == GetParam().text ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Zero bytes serve as the key parameters. The expected message shows that sealing fails in
// Data::randomize, for the AES key, before any RSA step.
const unsigned char zeros[64] = {};

INSTANTIATE_TEST_SUITE_P(
    Uses, RandomSourceFailureTest,
    testing::Values(RandomUse{"randomize", [](const std::string &) { Data(32).randomize(); },
                              "Data::randomize random source error"},
                    RandomUse{"wrap", [](const std::string &) { ObfuscatedData(Data(32)); },
                              "ObfuscatedData::wrap random source error"},
                    RandomUse{"keyProtection",
                              [](const std::string &pem) { KelmoraCrypto::PrivateKey("reportSignatureKey", pem); },
                              "Error in PrivateKey RAND_bytes for aeskey"},
                    RandomUse{"sealKey",
                              [](const std::string &) {
                                  const KelmoraCrypto::EnvelopeEncryption encryption(
                                      std::make_shared<KelmoraCrypto::PublicKey>("productKey", zeros, 32, zeros, zeros),
                                      EVP_aes_256_cbc(), RSA_PKCS1_OAEP_PADDING);
                                  encryption.seal(dataOf("text"));
                              },
                              "Data::randomize random source error"}),
    [](const testing::TestParamInfo<RandomUse> &info) { return std::string(info.param.name); });

} // namespace
