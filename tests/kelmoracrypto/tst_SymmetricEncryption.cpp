/*
 * Checks SymmetricEncryption in AES-256-CBC against the openssl enc command. It covers ciphertext
 * sizes under PKCS#7 padding, a fresh IV per encrypt call read back through getIv, interop in both
 * directions, and the inputs that decrypt refuses. It also covers the s2s string form, whose
 * base64 holds the ciphertext followed by the IV. A fixed key and IV let the command line and the
 * class work on the same bytes.
 */
#include "CryptoTestSupport.h"
#include "SymmetricEncryption.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

using cryptotest::bytesOf;
using cryptotest::dataOf;
using cryptotest::hexOf;
using cryptotest::openssl;
using KelmoraCrypto::Data;
using KelmoraCrypto::ObfuscatedData;
using KelmoraCrypto::SymmetricEncryption;

namespace {

const std::string key = cryptotest::bytesOfHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const std::string iv = cryptotest::bytesOfHex("f0e0d0c0b0a090807060504030201000");

// openssl enc takes the key and IV as hex. direction is -e or -d.
std::string cliAes(const std::string &direction, const std::string &input, const std::string &withKey = key,
                   const std::string &withIv = iv)
{
    return openssl("enc " + direction + " -aes-256-cbc -K " + hexOf(withKey) + " -iv " + hexOf(withIv), input);
}

// setKey must come before encrypt or decrypt. Each call returns a new object with no IV of its own
// yet.
SymmetricEncryption aes(const std::string &withKey = key)
{
    SymmetricEncryption encryption(EVP_aes_256_cbc());
    encryption.setKey(dataOf(withKey));
    return encryption;
}

class CiphertextSizeTest : public testing::TestWithParam<std::size_t>
{};

// PKCS#7 padding always adds, a whole block when the input fills its last one.
TEST_P(CiphertextSizeTest, paddingFillsToTheNextBlockAndDecryptsBack)
{
    const std::string plaintext = cryptotest::randomBytes(GetParam());
    SymmetricEncryption encryption = aes();
    const Data ciphertext = encryption.encrypt(dataOf(plaintext));
    // For example, 16 bytes pad to 32 and 0 bytes pad to 16.
    EXPECT_EQ(ciphertext.size(), 16 * (GetParam() / 16 + 1));
    EXPECT_EQ(encryption.getIv().size(), 16u);
    // A separate object decrypts, so only the key and the IV from getIv are needed.
    EXPECT_EQ(bytesOf(aes().decrypt(ciphertext, encryption.getIv())), plaintext);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CiphertextSizeTest, testing::Values(0, 1, 15, 16, 17, 32, 1000));

TEST(SymmetricEncryptionTest, everyEncryptionTakesAFreshIv)
{
    SymmetricEncryption encryption = aes();
    const Data first = encryption.encrypt(dataOf("same text"));
    // getIv gives the IV of the most recent encrypt call, so it must be read before encrypting
    // again.
    const Data firstIv = encryption.getIv();
    const Data second = encryption.encrypt(dataOf("same text"));
    const Data secondIv = encryption.getIv();
    EXPECT_NE(bytesOf(firstIv), bytesOf(secondIv));
    EXPECT_NE(bytesOf(first), bytesOf(second));
    EXPECT_EQ(bytesOf(encryption.decrypt(first, firstIv)), "same text");
    EXPECT_EQ(bytesOf(encryption.decrypt(second, secondIv)), "same text");
}

TEST(SymmetricEncryptionTest, interoperatesWithTheCommandLine)
{
    const std::string plaintext = cryptotest::randomBytes(100);
    SymmetricEncryption encryption = aes();
    const Data ciphertext = encryption.encrypt(dataOf(plaintext));
    EXPECT_EQ(cliAes("-d", bytesOf(ciphertext), key, bytesOf(encryption.getIv())), plaintext);
    EXPECT_EQ(bytesOf(aes().decrypt(dataOf(cliAes("-e", plaintext)), dataOf(iv))), plaintext);
}

TEST(SymmetricEncryptionTest, anotherIvSpoilsOnlyTheFirstBlock)
{
    const std::string plaintext = cryptotest::randomBytes(48);
    std::string otherIv = iv;
    // In CBC, the first plaintext block is the block decryption XORed with the IV, and later
    // blocks depend only on the preceding ciphertext. Flipping the top bit of IV byte 0 spoils
    // only block one.
    otherIv[0] ^= 0x80;
    const std::string decrypted = bytesOf(aes().decrypt(dataOf(cliAes("-e", plaintext)), dataOf(otherIv)));
    EXPECT_NE(decrypted.substr(0, 16), plaintext.substr(0, 16));
    // 48 bytes pad to 64, and after decryption bytes 16 to 47 match.
    EXPECT_EQ(decrypted.substr(16), plaintext.substr(16));
}

struct DecryptFailure
{
    const char *name;
    std::string withKey;
    std::string withIv;
    std::size_t ciphertextBytes;
};

class DecryptFailureTest : public testing::TestWithParam<DecryptFailure>
{};

// Fixed key, IV and text, so the final block under the wrong key is known not to check.
TEST_P(DecryptFailureTest, reportsDecryptError)
{
    // npos keeps the whole ciphertext. 20 bytes leave a partial block, and 0 leaves nothing to
    // decrypt.
    const std::string ciphertext =
        cliAes("-e", "a fixed plaintext that spans a few blocks").substr(0, GetParam().ciphertextBytes);
    SymmetricEncryption encryption = aes(GetParam().withKey);
    EXPECT_EQ(cryptotest::thrownText([&] { encryption.decrypt(dataOf(ciphertext), dataOf(GetParam().withIv)); }),
              "SymmetricEncryption::decrypt() error");
}

// A 16-byte key and an 8-byte IV are too short for AES-256-CBC.
INSTANTIATE_TEST_SUITE_P(Cases, DecryptFailureTest,
                         testing::Values(DecryptFailure{"wrongKey", std::string(32, 'k'), iv, std::string::npos},
                                         DecryptFailure{"shortKey", key.substr(0, 16), iv, std::string::npos},
                                         DecryptFailure{"shortIv", key, iv.substr(0, 8), std::string::npos},
                                         DecryptFailure{"partialBlock", key, iv, 20},
                                         DecryptFailure{"empty", key, iv, 0}),
                         [](const testing::TestParamInfo<DecryptFailure> &info) {
                             return std::string(info.param.name);
                         });

TEST(SymmetricEncryptionTest, keyOfTheWrongLengthFailsToEncrypt)
{
    // The lengths are 0, 31 and 33 bytes; only exactly 32 bytes works.
    for (const std::string &wrongKey : {std::string(), key.substr(0, 31), key + "x"}) {
        SymmetricEncryption encryption = aes(wrongKey);
        EXPECT_EQ(cryptotest::thrownText([&] { encryption.encrypt(dataOf("text")); }),
                  "SymmetricEncryption::encrypt error");
    }
}

TEST(SymmetricEncryptionTest, stringFormIsCiphertextThenIvInBase64)
{
    const ObfuscatedData masked(dataOf(key));
    const std::string text = "a preference secret";
    const std::string sealed = SymmetricEncryption::s2sEncrypt(text, masked);
    const std::string decoded = testsupport::runCommand("base64 -d", sealed).output;
    // "a preference secret" is 19 bytes, which pads to 32. Adding the 16-byte IV gives 48.
    ASSERT_EQ(decoded.size(), 32u + 16u);
    EXPECT_EQ(cliAes("-d", decoded.substr(0, 32), key, decoded.substr(32)), text);
    EXPECT_EQ(SymmetricEncryption::s2sDecrypt(sealed, masked), text);
}

TEST(SymmetricEncryptionTest, stringFormFailuresGiveTheEmptyText)
{
    const ObfuscatedData masked(dataOf(key));
    // A 9-byte key makes encryption fail, and the string form answers with the empty text instead
    // of throwing.
    EXPECT_EQ(SymmetricEncryption::s2sEncrypt("text", ObfuscatedData(dataOf("short key"))), "");

    testing::internal::CaptureStderr();
    const std::string decrypted = SymmetricEncryption::s2sDecrypt("not base64!", masked);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(decrypted, "");
    // The log joins its prefix and the exception text with no separator between them.
    EXPECT_EQ(log, "SymmetricEncryption::s2sDecrypt failed, returning empty stringError decoding base64\n");
}

} // namespace
