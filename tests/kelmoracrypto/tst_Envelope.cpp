// Envelope and EnvelopeEncryption: texts sealed here open with the openssl
// command alone and the other way round, their parts and sizes, and the
// malformed envelopes and keys that are refused.
#include "Base64.h"
#include "CryptoTestSupport.h"
#include "Envelope.h"
#include "EnvelopeEncryption.h"
#include "PrivateKey.h"
#include "PublicKey.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>

using cryptotest::bytesOf;
using cryptotest::dataOf;
using cryptotest::generatedKey;
using cryptotest::hexOf;
using cryptotest::openssl;
using cryptotest::thrownText;
using KelmoraCrypto::Data;
using KelmoraCrypto::Envelope;
using KelmoraCrypto::EnvelopeEncryption;
using KelmoraCrypto::PrivateKey;
using KelmoraCrypto::PublicKey;
using testsupport::shellQuote;

namespace {

// Seals the plaintext under the public half of generatedKey(bits), using AES-256-CBC and OAEP
// padding, and returns the envelope as base64. A new EnvelopeEncryption is built on each call.
// openText can open the result only if generatedKey gives back the same key pair for the same bit
// count.
std::string sealText(int bits, const std::string &plaintext)
{
    const EnvelopeEncryption encryption(std::make_shared<PublicKey>("productKey", generatedKey(bits).publicPem),
                                        EVP_aes_256_cbc(), RSA_PKCS1_OAEP_PADDING);
    return encryption.seal(dataOf(plaintext)).toBase64();
}

std::string openText(int bits, const std::string &text)
{
    // The lengths are counted from the end of the decoded bytes. The encrypted key is bits / 8
    // bytes (256 for 2048), the IV is one 16-byte AES block, and there are no extra bytes.
    // Whatever is left in front of them is the ciphertext.
    const Envelope envelope = Envelope::fromBase64(text, static_cast<std::size_t>(bits / 8), 16, 0);
    return bytesOf(
        EnvelopeEncryption::open(std::make_shared<PrivateKey>("privateKey", generatedKey(bits).privatePem), envelope));
}

TEST(EnvelopeTest, sealedTextOpensWithTheCommandLineAlone)
{
    const cryptotest::GeneratedKey &key = generatedKey(2048);
    const std::string plaintext = "p\xc3\xa4ssw\xc3\xb6rd of a wireless network";
    // The layout is ciphertext, then the 16-byte IV, then the 256-byte encrypted key. A 32-byte
    // plaintext like this one pads to 48 bytes, so the decoded text is 48 + 16 + 256 = 320 bytes.
    const std::string decoded = testsupport::runCommand("base64 -d", sealText(2048, plaintext)).output;
    // PKCS#7 padding always adds at least one block, so a valid envelope is longer than IV plus
    // key.
    ASSERT_GT(decoded.size(), 16u + 256u);

    const std::size_t ciphertextLength = decoded.size() - 16 - 256;
    // The last 256 bytes are the RSA-OAEP (SHA-1) encryption of the AES key. The openssl command
    // alone must recover them with the private key file.
    const std::string symmetricKey =
        openssl("pkeyutl -decrypt -inkey " + shellQuote(key.privatePemPath) + cryptotest::oaepSha1Options,
                decoded.substr(ciphertextLength + 16));
    // AES-256 needs exactly 32 key bytes. Any other length means the wrong bytes were taken as the
    // encrypted key.
    ASSERT_EQ(symmetricKey.size(), 32u);
    EXPECT_EQ(
        openssl("enc -d -aes-256-cbc -K " + hexOf(symmetricKey) + " -iv " + hexOf(decoded.substr(ciphertextLength, 16)),
                decoded.substr(0, ciphertextLength)),
        plaintext);
}

// Builds an envelope with openssl commands only. This shows that the parser's layout matches plain
// concatenation of the three parts.
TEST(EnvelopeTest, envelopeBuiltWithTheCommandLineOpens)
{
    const cryptotest::GeneratedKey &key = generatedKey(2048);
    testsupport::TempDir dir;
    const std::string symmetricKey = openssl("rand 32");
    const std::string iv = openssl("rand 16");
    const std::string plaintext = cryptotest::randomBytes(77);
    testsupport::writeFile(dir.file("ciphertext"),
                           openssl("enc -aes-256-cbc -K " + hexOf(symmetricKey) + " -iv " + hexOf(iv), plaintext));
    testsupport::writeFile(dir.file("iv"), iv);
    testsupport::writeFile(dir.file("key"), openssl("pkeyutl -encrypt -pubin -inkey " + shellQuote(key.publicPemPath)
                                                        + cryptotest::oaepSha1Options,
                                                    symmetricKey));
    // The cat order (ciphertext, IV, key) is the order that fromBase64 splits from the end. base64
    // -w0 keeps the text on one unwrapped line.
    const testsupport::CommandResult text =
        testsupport::runCommand("cat " + shellQuote(dir.file("ciphertext")) + " " + shellQuote(dir.file("iv")) + " "
                                + shellQuote(dir.file("key")) + " | base64 -w0");
    // A failed pipeline would leave empty output, which would then fail inside openText with a
    // misleading message.
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_EQ(openText(2048, text.output), plaintext);
}

// Each seal draws a fresh AES key and IV, so equal plaintexts give different texts. The size
// depends only on the plaintext length and the key size: 15 bytes pad to 16, plus 16 + 256, giving
// 288 decoded bytes.
TEST(EnvelopeTest, sealingTwiceGivesTwoTextsThatBothOpen)
{
    const std::string first = sealText(2048, "the same secret");
    const std::string second = sealText(2048, "the same secret");
    EXPECT_NE(first, second);
    EXPECT_EQ(first.size(), second.size());
    EXPECT_EQ(openText(2048, first), "the same secret");
    EXPECT_EQ(openText(2048, second), "the same secret");
}

struct SizeCase
{
    int bits;
    std::size_t plaintextLength;
};

class EnvelopeSizeTest : public testing::TestWithParam<SizeCase>
{};

TEST_P(EnvelopeSizeTest, decodedSizeIsPaddedCiphertextPlusIvPlusKey)
{
    const std::size_t length = GetParam().plaintextLength;
    const std::string plaintext = cryptotest::randomBytes(length);
    const std::string text = sealText(GetParam().bits, plaintext);
    // Expected size is the padded ciphertext, plus the IV, plus the modulus size. For example, 16
    // bytes at 2048 bits give 16 * 2 + 16 + 256 = 304, and 0 bytes give 16 + 16 + 256 = 288.
    EXPECT_EQ(KelmoraCrypto::base64Decode(text).size(),
              16 * (length / 16 + 1) + 16 + static_cast<std::size_t>(GetParam().bits / 8));
    EXPECT_EQ(openText(GetParam().bits, text), plaintext);
}

// The cases cover empty input, lengths on each side of a block boundary, and a 4096-bit key whose
// encrypted key takes 512 bytes.
INSTANTIATE_TEST_SUITE_P(Lengths, EnvelopeSizeTest,
                         testing::Values(SizeCase{2048, 0}, SizeCase{2048, 1}, SizeCase{2048, 15}, SizeCase{2048, 16},
                                         SizeCase{2048, 31}, SizeCase{2048, 300}, SizeCase{4096, 16}));

TEST(EnvelopeTest, parsingGivesBackTheSealedParts)
{
    const EnvelopeEncryption encryption(std::make_shared<PublicKey>("productKey", generatedKey(2048).publicPem),
                                        EVP_aes_256_cbc(), RSA_PKCS1_OAEP_PADDING);
    const Envelope sealed = encryption.seal(dataOf("parts"));
    // 256 is the 2048-bit modulus in bytes.
    const Envelope parsed = Envelope::fromBase64(sealed.toBase64(), 256, 16, 0);
    EXPECT_EQ(bytesOf(parsed.ciphertext), bytesOf(sealed.ciphertext));
    EXPECT_EQ(bytesOf(parsed.iv), bytesOf(sealed.iv));
    EXPECT_EQ(bytesOf(parsed.encryptedKey), bytesOf(sealed.encryptedKey));
    // With extraLength 0, neither sealing nor parsing produces trailing bytes.
    EXPECT_TRUE(parsed.extra.empty());
    EXPECT_TRUE(sealed.extra.empty());
}

TEST(EnvelopeTest, extraBytesFollowTheEncryptedKey)
{
    Envelope envelope;
    envelope.ciphertext = dataOf("CCCC");
    envelope.iv = dataOf("II");
    envelope.encryptedKey = dataOf("KKK");
    envelope.extra = dataOf("XX");
    // toBase64 concatenates the ciphertext, IV, encrypted key and extra fields in that order.
    const std::string text = envelope.toBase64();
    EXPECT_EQ(bytesOf(KelmoraCrypto::base64Decode(text)), "CCCCIIKKKXX");

    // The 11 bytes split from the end: 2 extra, 3 key, 2 IV, leaving 4 bytes of ciphertext.
    const Envelope parsed = Envelope::fromBase64(text, 3, 2, 2);
    EXPECT_EQ(bytesOf(parsed.ciphertext), "CCCC");
    EXPECT_EQ(bytesOf(parsed.iv), "II");
    EXPECT_EQ(bytesOf(parsed.encryptedKey), "KKK");
    EXPECT_EQ(bytesOf(parsed.extra), "XX");
}

struct TooSmallCase
{
    std::size_t decodedLength;
    std::size_t keyLength;
    std::size_t ivLength;
    std::size_t extraLength;
};

class EnvelopeTooSmallTest : public testing::TestWithParam<TooSmallCase>
{};

// Any split that leaves zero ciphertext bytes must be refused before parts are cut.
TEST_P(EnvelopeTooSmallTest, leavesNoByteOfCiphertext)
{
    const TooSmallCase &c = GetParam();
    const std::string text = KelmoraCrypto::base64Encode(dataOf(std::string(c.decodedLength, 'b')));
    EXPECT_EQ(thrownText([&] { Envelope::fromBase64(text, c.keyLength, c.ivLength, c.extraLength); }),
              "Too small base64 data");
}

// 272 = 256 + 16 leaves exactly nothing, 275 does the same with 3 extra bytes, and 300 is longer
// than all 288 bytes. In the last two cases the lengths added together wrap around size_t; for
// example, 16 + (SIZE_MAX - 8) wraps to 7. They must still be refused.
INSTANTIATE_TEST_SUITE_P(Lengths, EnvelopeTooSmallTest,
                         testing::Values(TooSmallCase{272, 256, 16, 0}, TooSmallCase{275, 256, 16, 3},
                                         TooSmallCase{16, 0, 16, 0}, TooSmallCase{0, 0, 0, 0},
                                         TooSmallCase{288, 300, 16, 0}, TooSmallCase{288, SIZE_MAX, 16, 0},
                                         TooSmallCase{288, 16, SIZE_MAX - 8, 0}));

// This is the boundary just past the first too-small case: 273 - 256 - 16 = 1 byte of ciphertext.
TEST(EnvelopeTest, oneByteMoreLeavesOneByteOfCiphertext)
{
    const Envelope parsed =
        Envelope::fromBase64(KelmoraCrypto::base64Encode(dataOf(std::string(273, 'b'))), 256, 16, 0);
    EXPECT_EQ(parsed.ciphertext.size(), 1u);
}

TEST(EnvelopeTest, textThatIsNoBase64IsRefused)
{
    // A padding sign followed by another character cannot be decoded. All lengths are 0, so only
    // decoding can fail.
    EXPECT_EQ(thrownText([] { Envelope::fromBase64("QU=D", 0, 0, 0); }), "Error decoding base64");
}

TEST(EnvelopeTest, encryptedKeyOfAnotherLengthIsRefusedOnOpening)
{
    // Parsing with a 255-byte key length succeeds, since only the split shifts. Opening must then
    // refuse an encrypted key that is not the modulus size.
    const Envelope envelope = Envelope::fromBase64(sealText(2048, "secret"), 255, 16, 0);
    EXPECT_EQ(thrownText([&] {
                  EnvelopeEncryption::open(std::make_shared<PrivateKey>("privateKey", generatedKey(2048).privatePem),
                                           envelope);
              }),
              "AsymmetricEncryption::decrypt(Data *data) wrong input size");
}

TEST(EnvelopeTest, keyTooSmallForTheSymmetricKeyIsRefusedOnSealing)
{
    // With OAEP over SHA-1, a 512-bit (64-byte) modulus carries at most 64 - 2 * 20 - 2 = 22
    // bytes. That is fewer than the 32-byte AES key, so sealing must fail at the RSA step.
    const std::string smallKey = openssl("pkey -pubout", openssl("genrsa 512"));
    const EnvelopeEncryption encryption(std::make_shared<PublicKey>("productKey", smallKey), EVP_aes_256_cbc(),
                                        RSA_PKCS1_OAEP_PADDING);
    EXPECT_EQ(thrownText([&] { encryption.seal(dataOf("secret")); }),
              "AsymmetricEncryption::encrypt(Data *data) data too big for asymmetric encryption");
}

} // namespace
