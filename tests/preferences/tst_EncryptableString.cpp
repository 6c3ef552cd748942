// EncryptableString and the Encryptor that seals it: reading, editing and
// writing secrets, and the secrets of a whole document.
#include "DocumentTestUtils.h"
#include "EncryptableString.h"
#include "Encryptor.h"
#include "EnvelopeCli.h"
#include "TestSupport.h"
#include "XmlTestUtils.h"

#include <Envelope.h>
#include <EnvelopeEncryption.h>
#include <PrivateKey.h>

#include <gtest/gtest.h>

using namespace orvik::image_preferences;

namespace {

// Byte count handed both to Envelope::fromBase64 and to the command-line helper; the size test
// adds it to every expected envelope length, so each envelope's fixed part grows with it.
constexpr std::size_t productKeyBytes = 512;

// PEM fixture holding the private key that every check in this file uses to open an envelope,
// whether in process or through the command line.
std::string productPrivateKeyPath()
{
    return testdocument::fixturePath("product-private-key.pem");
}

// Opens a base64 envelope in process: loads the private key from the fixture, decodes the text
// with the fixed key size, opens it, and copies the plaintext bytes into a std::string so that it
// can be compared directly with the UTF-8 text that was sealed.
std::string openWithLibrary(const std::string &envelopeText)
{
    auto key = std::make_shared<KelmoraCrypto::PrivateKey>("test", testsupport::readFile(productPrivateKeyPath()));
    const auto envelope = KelmoraCrypto::Envelope::fromBase64(envelopeText, productKeyBytes, 16, 0);
    const KelmoraCrypto::Data plain = KelmoraCrypto::EnvelopeEncryption::open(key, envelope);
    return std::string(reinterpret_cast<const char *>(plain.bytes()), plain.size());
}

// Starts from an empty secret named "password", so the result holds only what this one element
// sets, and returns it by value for a later write.
EncryptableString readSecret(const std::string &element)
{
    EncryptableString secret("password", QString());
    testxml::ReaderAtRoot root{QByteArray::fromStdString(element)};
    secret.read(root.reader);
    return secret;
}

// The attribute and the text of the written element.
std::pair<std::string, std::string> writeSecret(const EncryptableString &secret)
{
    // The attribute is taken while the reader still stands on the start element, before the text
    // is read; std::optional::value throws if no text element comes back, which fails the calling
    // test.
    const QByteArray xml = testxml::writeDocument([&](QXmlStreamWriter &writer) { secret.write(writer, false); });
    testxml::ReaderAtRoot root(xml);
    const std::string encrypted = readAttributeString(root.reader, "encrypted");
    return {encrypted, readOptionalTextElement(root.reader, "password").value()};
}

TEST(EncryptableStringWriting, PlainSecretIsSealedForTheProductKey)
{
    // The expected value is the unescaped text of the element below, so the check also covers
    // entity decoding on read and UTF-8 bytes beyond ASCII.
    const std::string secret = "pa55 wörd <&>";
    const auto [encrypted, text] =
        writeSecret(readSecret("<password encrypted=\"false\">pa55 wörd &lt;&amp;&gt;</password>"));
    EXPECT_EQ(encrypted, "true");
    EXPECT_NE(text, secret);
    EXPECT_EQ(openWithLibrary(text), secret);
    EXPECT_EQ(testsupport::openEnvelopeWithCli(text, productPrivateKeyPath(), productKeyBytes), secret);
}

// Writing one unchanged secret twice gives two different envelopes, so a seal is made fresh on
// each write and is never cached; the equal lengths show that only the random content differs, not
// the layout.
TEST(EncryptableStringWriting, EachWriteSealsAfresh)
{
    const EncryptableString secret = readSecret("<password>same</password>");
    const auto first = writeSecret(secret).second;
    const auto second = writeSecret(secret).second;
    EXPECT_NE(first, second);
    EXPECT_EQ(first.size(), second.size());
}

struct SecretCase
{
    const char *element;
    const char *writtenAttribute;
    // Null: the text must be a fresh envelope of "abc".
    const char *writtenText;
};

class EncryptableStringForms : public ::testing::TestWithParam<SecretCase>
{};

// When writtenText is null, the text is opened and not compared, because a fresh seal never
// matches a fixed string.
TEST_P(EncryptableStringForms, AreWrittenAsStoredOrSealed)
{
    const auto [encrypted, text] = writeSecret(readSecret(GetParam().element));
    EXPECT_EQ(encrypted, GetParam().writtenAttribute) << GetParam().element;
    if (GetParam().writtenText)
        EXPECT_EQ(text, GetParam().writtenText) << GetParam().element;
    else
        EXPECT_EQ(openWithLibrary(text), "abc") << GetParam().element;
}

// A sealed text passes through unchanged. "TRUE" in capitals does not count as encrypted, so "abc"
// is treated as plain and sealed, the same as with no attribute. An empty value is written with
// encrypted="false" and empty text, whatever its attribute said and whether the element was
// self-closing.
INSTANTIATE_TEST_SUITE_P(Table, EncryptableStringForms,
                         ::testing::Values(SecretCase{"<password encrypted=\"true\">ENVELOPE==</password>", "true",
                                                      "ENVELOPE=="},
                                           SecretCase{"<password encrypted=\"TRUE\">abc</password>", "true", nullptr},
                                           SecretCase{"<password>abc</password>", "true", nullptr},
                                           SecretCase{"<password encrypted=\"true\"></password>", "false", ""},
                                           SecretCase{"<password encrypted=\"true\"/>", "false", ""},
                                           SecretCase{"<password encrypted=\"false\"/>", "false", ""}));

TEST(EncryptableStringWriting, EmptyValueHasAnExplicitEndTag)
{
    const EncryptableString secret("password", QString());
    const QByteArray xml = testxml::writeDocument([&](QXmlStreamWriter &writer) { secret.write(writer, false); });
    // The expected bytes include the newlines that writeDocument puts around the element; an empty
    // value still gets a separate end tag.
    EXPECT_EQ(xml, "\n<password encrypted=\"false\"></password>\n");
}

// Two listeners record their order. The second read keeps the text "abc" but changes the flag, and
// no listener runs. An element with another name leaves the value as it was.
TEST(EncryptableStringReading, ListenersRunOnlyForADifferentText)
{
    EncryptableString secret("password", QString());
    std::vector<int> calls;
    secret.value.addListener([&] { calls.push_back(1); });
    secret.value.addListener([&] { calls.push_back(2); });

    const auto readInto = [&](const char *xml) {
        testxml::ReaderAtRoot root(xml);
        secret.read(root.reader);
    };
    readInto("<password encrypted=\"true\">abc</password>");
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    readInto("<password encrypted=\"false\">abc</password>");
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FALSE(secret.encrypted);
    readInto("<other>xyz</other>");
    EXPECT_EQ(secret.value.get(), "abc");
}

// The typed text equals the stored envelope text, so no listener runs, yet the secret turns plain,
// and the next write seals "abc" itself instead of passing it through as an envelope.
TEST(EncryptableStringEditing, TypedValueIsPlainEvenWhenItEqualsTheEnvelope)
{
    EncryptableString secret = readSecret("<password encrypted=\"true\">abc</password>");
    int calls = 0;
    secret.value.addListener([&] { ++calls; });
    secret.setPlainValue("abc");
    EXPECT_FALSE(secret.encrypted);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(openWithLibrary(writeSecret(secret).second), "abc");
}

// The already sealed wireless password is kept word for word, an empty username is written
// unsealed, and the ssid "lab" never appears in clear. Read again, the ssid is marked encrypted,
// and its stored value is the envelope that opens to "lab".
TEST(DocumentSecrets, EverySecretOfTheDocumentIsStoredSealed)
{
    auto document = testdocument::parse(
        "<root><kelmora version=\"4.10\"/><wireless><ssid>lab</ssid><password encrypted=\"true\">KEEP</password>"
        "<key_mgmt>WPA-PSK</key_mgmt>"
        "</wireless><mc><username/></mc></root>");
    const std::string xml = testdocument::toXml(*document);
    EXPECT_NE(xml.find("<password encrypted=\"true\">KEEP</password>"), std::string::npos);
    EXPECT_NE(xml.find("<username encrypted=\"false\"></username>"), std::string::npos);
    EXPECT_EQ(xml.find(">lab<"), std::string::npos);

    auto reread = testdocument::parse(xml);
    EXPECT_TRUE(reread->wireless.ssid.encrypted);
    EXPECT_EQ(openWithLibrary(reread->wireless.ssid.value.get()), "lab");
}

TEST(Encryptor, SizeOfAnEnvelopeFollowsFromTheTextLength)
{
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
        const std::string sealed = encryptString(std::string(length, 'x'));
        // Decoded base64 length: each 4 characters carry 3 bytes, less one byte for each trailing
        // '='. For length 0 the envelope holds 544 bytes, which is 728 characters with two '='
        // signs, and 728 / 4 * 3 - 2 = 544.
        const std::size_t decoded = sealed.size() / 4 * 3 - (sealed.size() - sealed.find_last_not_of('=') - 1);
        // The plain length rounds up to the next whole 16-byte block, and a full extra block is
        // added when it is already a multiple: 15 gives 16, 16 gives 32, 17 gives 32. A further 16
        // bytes and the key size follow, so length 0 gives 16 + 16 + 512 = 544.
        EXPECT_EQ(decoded, 16 * (length / 16 + 1) + 16 + productKeyBytes) << length;
        // The base64 text is one unbroken line, so it fits as the text of a single XML element.
        EXPECT_EQ(sealed.find('\n'), std::string::npos);
    }
}

TEST(Encryptor, BytesAndTextGiveTheSameForm)
{
    const std::string text = "report signing key";
    // encryptBytes returns the same base64 text form as bytes; equal sizes and a successful open
    // show that it agrees with encryptString for the same input.
    const auto sealed = encryptBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
    const std::string sealedText(sealed.begin(), sealed.end());
    EXPECT_EQ(sealedText.size(), encryptString(text).size());
    EXPECT_EQ(openWithLibrary(sealedText), text);
}

TEST(Encryptor, OneInstancePerProcess)
{
    // instance hands back the same object on every call.
    EXPECT_EQ(Encryptor::instance(), Encryptor::instance());
}

} // namespace
