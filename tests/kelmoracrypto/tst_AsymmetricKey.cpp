// The key classes: PrivateKey, PublicKey and RsaKeyPair, from generation and
// PEM material, and what they refuse.
#include "CryptoTestSupport.h"
#include "PrivateKey.h"
#include "PublicKey.h"
#include "RsaKeyPair.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <openssl/x509.h>

#include <csignal>
#include <unistd.h>

using cryptotest::bytesOf;
using cryptotest::generatedKey;
using cryptotest::openssl;
using KelmoraCrypto::AsymmetricKey;
using KelmoraCrypto::PrivateKey;
using KelmoraCrypto::PublicKey;
using KelmoraCrypto::RsaKeyPair;
using testsupport::shellQuote;

namespace {

std::string derOf(const AsymmetricKey &key, AsymmetricKey::DerWriter writeDer)
{
    const KelmoraCrypto::EvpPkeyPointer rebuilt = key.getKey();
    if (!rebuilt)
        return "(no key)";
    unsigned char *der = nullptr;
    const int length = writeDer(rebuilt.get(), &der);
    std::string bytes(reinterpret_cast<const char *>(der), static_cast<std::size_t>(std::max(length, 0)));
    OPENSSL_free(der);
    return bytes;
}

std::string material(const AsymmetricKey &key)
{
    return std::string(reinterpret_cast<const char *>(key.protectedKey()), key.protectedKeyLength())
           + std::string(reinterpret_cast<const char *>(key.maskedAesKey()), AsymmetricKey::maskedAesKeyLength)
           + std::string(reinterpret_cast<const char *>(key.maskedAesIv()), AsymmetricKey::maskedAesIvLength);
}

class KeySizeTest : public testing::TestWithParam<int>
{};

TEST_P(KeySizeTest, pemKeysLoadWithTheModulusLength)
{
    const cryptotest::GeneratedKey &key = generatedKey(GetParam());
    EXPECT_EQ(PrivateKey("reportSignatureKey", key.privatePem).getKeySize(), GetParam() / 8);
    EXPECT_EQ(PublicKey("productKey", key.publicPem).getKeySize(), GetParam() / 8);
}

INSTANTIATE_TEST_SUITE_P(Bits, KeySizeTest, testing::Values(2048, 4096));

TEST(KeyTest, derFormsEqualWhatTheCommandLineWrites)
{
    const cryptotest::GeneratedKey &key = generatedKey(2048);
    const std::string in = " -in " + shellQuote(key.privatePemPath);
    const std::string privateDer = openssl("rsa -outform DER -traditional" + in);
    const std::string publicDer = openssl("rsa -outform DER -RSAPublicKey_out" + in);

    const PrivateKey privateKey("reportSignatureKey", key.privatePem);
    const PublicKey publicKey("productKey", key.publicPem);
    EXPECT_EQ(derOf(privateKey, i2d_PrivateKey), privateDer);
    EXPECT_EQ(derOf(privateKey, i2d_PublicKey), publicDer);
    EXPECT_EQ(derOf(publicKey, i2d_PublicKey), publicDer);
}

TEST(KeyTest, fingerprintIsBase64OfSha256OfTheModulus)
{
    const cryptotest::GeneratedKey &key = generatedKey(2048);
    const std::string modulusLine = openssl("rsa -noout -modulus -in " + shellQuote(key.privatePemPath));
    ASSERT_EQ(modulusLine.rfind("Modulus=", 0), 0u);
    const std::string modulus = cryptotest::bytesOfHex(modulusLine.substr(8, 512));
    const std::string digest = openssl("dgst -sha256 -binary", modulus);
    const testsupport::CommandResult expected = testsupport::runCommand("base64 -w0", digest);

    EXPECT_EQ(PrivateKey("reportSignatureKey", key.privatePem).keyFingerprint(), expected.output);
    EXPECT_EQ(PublicKey("productKey", key.publicPem).keyFingerprint(), expected.output);
    EXPECT_EQ(expected.output.size(), 44u);
}

TEST(KeyTest, eachLoadProtectsTheKeyAfresh)
{
    const std::string pem = generatedKey(2048).privatePem;
    const PrivateKey first("first", pem);
    const PrivateKey second("second", pem);
    EXPECT_NE(material(first), material(second));
    EXPECT_EQ(derOf(first, i2d_PrivateKey), derOf(second, i2d_PrivateKey));
    EXPECT_EQ(first.getName(), "first");
}

TEST(KeyTest, protectedMaterialHoldsNoPlainDer)
{
    const std::string pem = generatedKey(2048).privatePem;
    const PrivateKey key("reportSignatureKey", pem);
    const std::string der = derOf(key, i2d_PrivateKey);
    EXPECT_EQ(material(key).find(der.substr(der.size() / 2, 32)), std::string::npos);
}

TEST(KeyTest, adoptedMaterialRebuildsTheSameKey)
{
    const cryptotest::GeneratedKey &generated = generatedKey(2048);
    const PrivateKey loadedPrivate("loaded", generated.privatePem);
    const PublicKey loadedPublic("loaded", generated.publicPem);
    const PrivateKey adoptedPrivate("adopted", loadedPrivate.protectedKey(), loadedPrivate.protectedKeyLength(),
                                    loadedPrivate.maskedAesKey(), loadedPrivate.maskedAesIv());
    const PublicKey adoptedPublic("adopted", loadedPublic.protectedKey(), loadedPublic.protectedKeyLength(),
                                  loadedPublic.maskedAesKey(), loadedPublic.maskedAesIv());
    EXPECT_EQ(adoptedPrivate.getKeySize(), 256);
    EXPECT_EQ(adoptedPublic.getKeySize(), 256);
    EXPECT_EQ(derOf(adoptedPrivate, i2d_PrivateKey), derOf(loadedPrivate, i2d_PrivateKey));
    EXPECT_EQ(adoptedPublic.keyFingerprint(), loadedPublic.keyFingerprint());
    EXPECT_EQ(adoptedPrivate.protectedKey(), loadedPrivate.protectedKey());
}

struct Corruption
{
    const char *name;
    void (*apply)(std::string &protectedKey, std::string &maskedKey, std::string &maskedIv);
};

class CorruptMaterialTest : public testing::TestWithParam<Corruption>
{};

TEST_P(CorruptMaterialTest, adoptedMaterialThatDoesNotRebuildGivesSizeZero)
{
    const PrivateKey loaded("loaded", generatedKey(2048).privatePem);
    std::string protectedKey(reinterpret_cast<const char *>(loaded.protectedKey()), loaded.protectedKeyLength());
    std::string maskedKey(reinterpret_cast<const char *>(loaded.maskedAesKey()), AsymmetricKey::maskedAesKeyLength);
    std::string maskedIv(reinterpret_cast<const char *>(loaded.maskedAesIv()), AsymmetricKey::maskedAesIvLength);
    GetParam().apply(protectedKey, maskedKey, maskedIv);

    const auto bytes = [](const std::string &text) { return reinterpret_cast<const unsigned char *>(text.data()); };
    const PrivateKey adopted("adopted", bytes(protectedKey), protectedKey.size(), bytes(maskedKey), bytes(maskedIv));
    EXPECT_EQ(adopted.getKeySize(), 0);
    EXPECT_EQ(adopted.getKey(), nullptr);
    EXPECT_EQ(adopted.keyFingerprint(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Material, CorruptMaterialTest,
    testing::Values(Corruption{"otherKey", [](std::string &, std::string &key, std::string &) { key[40] ^= 1; }},
                    Corruption{"firstBlock", [](std::string &der, std::string &, std::string &) { der[0] ^= 0x55; }},
                    Corruption{"truncated", [](std::string &der, std::string &, std::string &) { der.resize(64); }},
                    Corruption{"empty", [](std::string &der, std::string &, std::string &) { der.clear(); }}),
    [](const testing::TestParamInfo<Corruption> &info) { return std::string(info.param.name); });

struct RefusedPem
{
    const char *name;
    std::string (*text)();
};

class PrivateKeyRefusesTest : public testing::TestWithParam<RefusedPem>
{};

TEST_P(PrivateKeyRefusesTest, couldNotLoadPem)
{
    EXPECT_EQ(cryptotest::thrownText([&] { PrivateKey("reportSignatureKey", GetParam().text()); }),
              "Could not load pem");
}

std::string rsaPublicKeyPem()
{
    return openssl("rsa -RSAPublicKey_out -in " + shellQuote(generatedKey(2048).privatePemPath));
}

std::string notPem()
{
    return "not a key at all";
}

std::string brokenPem()
{
    return "-----BEGIN PRIVATE KEY-----\nQUJD\n-----END PRIVATE KEY-----\n";
}

INSTANTIATE_TEST_SUITE_P(Texts, PrivateKeyRefusesTest,
                         testing::Values(RefusedPem{"publicKey", [] { return generatedKey(2048).publicPem; }},
                                         RefusedPem{"rsaPublicKey", rsaPublicKeyPem},
                                         RefusedPem{"empty", [] { return std::string(); }},
                                         RefusedPem{"notPem", notPem}, RefusedPem{"brokenPem", brokenPem}),
                         [](const testing::TestParamInfo<RefusedPem> &info) { return std::string(info.param.name); });

class PublicKeyRefusesTest : public testing::TestWithParam<RefusedPem>
{};

TEST_P(PublicKeyRefusesTest, couldNotLoadPem)
{
    EXPECT_EQ(cryptotest::thrownText([&] { PublicKey("productKey", GetParam().text()); }), "Could not load pem");
}

INSTANTIATE_TEST_SUITE_P(Texts, PublicKeyRefusesTest,
                         testing::Values(RefusedPem{"privateKey", [] { return generatedKey(2048).privatePem; }},
                                         RefusedPem{"notPem", notPem}, RefusedPem{"brokenPem", brokenPem}),
                         [](const testing::TestParamInfo<RefusedPem> &info) { return std::string(info.param.name); });

struct EncryptedForm
{
    const char *name;
    const char *command;
};

class EncryptedPemTest : public testing::TestWithParam<EncryptedForm>
{};

// The child has no terminal and the right pass phrase waiting on standard
// input: a load that asked for a pass phrase would read it and succeed, and
// one that waited for a terminal would be stopped by the alarm.
TEST_P(EncryptedPemTest, failsFastWithoutAskingForAPassPhrase)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string pem = openssl(std::string(GetParam().command) + " -aes256 -passout pass:kelmora -in "
                                    + shellQuote(generatedKey(2048).privatePemPath));
    ASSERT_THAT(pem, testing::HasSubstr("ENCRYPTED"));

    EXPECT_EXIT(
        {
            setsid();
            int passPhrase[2];
            if (pipe(passPhrase) != 0 || write(passPhrase[1], "kelmora\n", 8) != 8)
                _exit(3);
            close(passPhrase[1]);
            dup2(passPhrase[0], STDIN_FILENO);
            alarm(10);
            _exit(cryptotest::thrownText([&] { PrivateKey("reportSignatureKey", pem); }) == "Could not load pem" ? 0
                                                                                                                 : 1);
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Forms, EncryptedPemTest,
                         testing::Values(EncryptedForm{"pkcs8", "pkey"},
                                         EncryptedForm{"traditional", "rsa -traditional"}),
                         [](const testing::TestParamInfo<EncryptedForm> &info) {
                             return std::string(info.param.name);
                         });

class EcKeyTest : public testing::Test
{
protected:
    void SetUp() override
    {
        privatePem = openssl("genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256");
        publicPem = openssl("pkey -pubout", privatePem);
    }

    std::string privatePem;
    std::string publicPem;
};

TEST_F(EcKeyTest, publicKeyLoadsButNeverRebuilds)
{
    const PublicKey key("productKey", publicPem);
    EXPECT_GT(key.getKeySize(), 0);
    EXPECT_EQ(key.getKey(), nullptr);
    EXPECT_EQ(key.keyFingerprint(), "");
}

TEST_F(EcKeyTest, privateKeyRebuildsButHasNoRsaFingerprint)
{
    const PrivateKey key("reportSignatureKey", privatePem);
    EXPECT_NE(key.getKey(), nullptr);
    EXPECT_EQ(key.keyFingerprint(), "");
}

TEST(RsaKeyPairTest, writesPkcs1PemThatTheCommandLineAccepts)
{
    const RsaKeyPair pair = RsaKeyPair::generate(2048);
    const std::string privatePem = bytesOf(pair.privatePem);
    const std::string publicPem = bytesOf(pair.publicPem);
    EXPECT_EQ(privatePem.rfind("-----BEGIN RSA PRIVATE KEY-----\n", 0), 0u);
    EXPECT_EQ(publicPem.rfind("-----BEGIN RSA PUBLIC KEY-----\n", 0), 0u);

    EXPECT_EQ(openssl("rsa -check -noout", privatePem), "RSA key ok\n");
    EXPECT_EQ(openssl("rsa -traditional", privatePem), privatePem);
    EXPECT_EQ(openssl("rsa -RSAPublicKey_out", privatePem), publicPem);
    EXPECT_THAT(openssl("rsa -text -noout", privatePem), testing::HasSubstr("publicExponent: 65537"));
    EXPECT_EQ(PrivateKey("reportSignatureKey", privatePem).getKeySize(), 256);
}

} // namespace
