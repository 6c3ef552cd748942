#include "AsymmetricEncryption.h"
#include "CryptoTestSupport.h"
#include "PrivateKey.h"
#include "PublicKey.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <openssl/rsa.h>

#include <memory>

using cryptotest::bytesOf;
using cryptotest::dataOf;
using cryptotest::generatedKey;
using cryptotest::openssl;
using cryptotest::thrownText;
using KelmoraCrypto::AsymmetricEncryption;
using KelmoraCrypto::Data;
using KelmoraCrypto::PrivateKey;
using KelmoraCrypto::PublicKey;
using testsupport::shellQuote;

namespace {

AsymmetricEncryption encryptionWith(int bits, int padding = RSA_PKCS1_OAEP_PADDING)
{
    return AsymmetricEncryption(std::make_shared<PublicKey>("productKey", generatedKey(bits).publicPem), padding);
}

AsymmetricEncryption decryptionWith(int bits, int padding = RSA_PKCS1_OAEP_PADDING)
{
    return AsymmetricEncryption(std::make_shared<PrivateKey>("privateKey", generatedKey(bits).privatePem), padding);
}

struct Limit
{
    int bits;
    std::size_t largestPlaintext;
};

class AsymmetricLimitTest : public testing::TestWithParam<Limit>
{};

TEST_P(AsymmetricLimitTest, largestPlaintextEncryptsAndOneMoreIsTooBig)
{
    const std::size_t keySize = static_cast<std::size_t>(GetParam().bits / 8);
    const AsymmetricEncryption encryption = encryptionWith(GetParam().bits);
    ASSERT_EQ(encryption.getKeySize(), keySize);
    const std::string largest = cryptotest::randomBytes(GetParam().largestPlaintext);
    const Data ciphertext = encryption.encrypt(dataOf(largest));
    EXPECT_EQ(ciphertext.size(), keySize);
    EXPECT_EQ(bytesOf(decryptionWith(GetParam().bits).decrypt(ciphertext)), largest);
    EXPECT_EQ(thrownText([&] { encryption.encrypt(dataOf(largest + "x")); }),
              "AsymmetricEncryption::encrypt(Data *data) data too big for asymmetric encryption");
}

TEST_P(AsymmetricLimitTest, ciphertextOfAnotherSizeIsRefused)
{
    const std::size_t keySize = static_cast<std::size_t>(GetParam().bits / 8);
    const AsymmetricEncryption decryption = decryptionWith(GetParam().bits);
    for (std::size_t size : {std::size_t{0}, keySize - 1, keySize + 1}) {
        EXPECT_EQ(thrownText([&] { decryption.decrypt(dataOf(std::string(size, '\1'))); }),
                  "AsymmetricEncryption::decrypt(Data *data) wrong input size");
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, AsymmetricLimitTest, testing::Values(Limit{2048, 214}, Limit{4096, 470}));

TEST(AsymmetricEncryptionTest, oaepInteroperatesWithTheCommandLine)
{
    const cryptotest::GeneratedKey &key = generatedKey(2048);
    const std::string plaintext = cryptotest::randomBytes(32);

    const Data ours = encryptionWith(2048).encrypt(dataOf(plaintext));
    EXPECT_EQ(openssl("pkeyutl -decrypt -inkey " + shellQuote(key.privatePemPath) + cryptotest::oaepSha1Options,
                      bytesOf(ours)),
              plaintext);

    const std::string theirs = openssl(
        "pkeyutl -encrypt -pubin -inkey " + shellQuote(key.publicPemPath) + cryptotest::oaepSha1Options, plaintext);
    EXPECT_EQ(bytesOf(decryptionWith(2048).decrypt(dataOf(theirs))), plaintext);
}

TEST(AsymmetricEncryptionTest, encryptionIsRandomised)
{
    const AsymmetricEncryption encryption = encryptionWith(2048);
    EXPECT_NE(bytesOf(encryption.encrypt(dataOf("same"))), bytesOf(encryption.encrypt(dataOf("same"))));
}

TEST(AsymmetricEncryptionTest, otherPaddingModesRoundTrip)
{
    const Data ciphertext = encryptionWith(2048, RSA_PKCS1_PADDING).encrypt(dataOf("pkcs1"));
    EXPECT_EQ(bytesOf(decryptionWith(2048, RSA_PKCS1_PADDING).decrypt(ciphertext)), "pkcs1");
}

TEST(AsymmetricEncryptionTest, decryptFailuresCarryOpensslText)
{
    const Data ciphertext = encryptionWith(2048).encrypt(dataOf("secret"));
    const std::string prefix = "AsymmetricEncryption::decrypt error: ";
    EXPECT_THAT(thrownText([&] { encryptionWith(2048).decrypt(ciphertext); }), testing::StartsWith(prefix));
    EXPECT_THAT(thrownText([&] { decryptionWith(2048).decrypt(dataOf(std::string(256, '\x7f'))); }),
                testing::StartsWith(prefix));
}

TEST(AsymmetricEncryptionTest, keyThatDoesNotRebuildFailsToEncrypt)
{
    const std::string ecPublicPem =
        openssl("pkey -pubout", openssl("genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256"));
    const AsymmetricEncryption encryption(std::make_shared<PublicKey>("productKey", ecPublicPem),
                                          RSA_PKCS1_OAEP_PADDING);
    EXPECT_EQ(encryption.getKeySize(), 0u);
    EXPECT_EQ(thrownText([&] { encryption.encrypt(dataOf(std::string(32, 'k'))); }),
              "AsymmetricEncryption::encrypt error");
}

} // namespace
