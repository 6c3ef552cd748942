#include "Base64.h"
#include "CryptoTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using cryptotest::bytesOf;
using cryptotest::dataOf;
using KelmoraCrypto::base64Decode;
using KelmoraCrypto::base64Encode;

namespace {

// Every length from 0 to 70 covers each "=" fill many times over.
TEST(Base64Test, encodesExactlyAsTheBase64Command)
{
    for (std::size_t length = 0; length <= 70; ++length) {
        SCOPED_TRACE(length);
        const std::string bytes = cryptotest::randomBytes(length);
        const testsupport::CommandResult reference = testsupport::runCommand("base64 -w0", bytes);
        ASSERT_EQ(reference.exitCode, 0);
        const std::string encoded = base64Encode(dataOf(bytes));
        EXPECT_EQ(encoded, reference.output);
        EXPECT_EQ(bytesOf(base64Decode(encoded)), bytes);
    }
}

TEST(Base64Test, encodesLongInputOnOneLine)
{
    const std::string encoded = base64Encode(dataOf(cryptotest::randomBytes(10000)));
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    EXPECT_EQ(encoded.size(), 13336u);
}

TEST(Base64Test, decodesWhatTheBase64CommandWrites)
{
    const std::string bytes = cryptotest::randomBytes(1000);
    const testsupport::CommandResult encoded = testsupport::runCommand("base64 -w0", bytes);
    ASSERT_EQ(encoded.exitCode, 0);
    EXPECT_EQ(bytesOf(base64Decode(encoded.output)), bytes);
}

struct DecodeCase
{
    std::string text;
    std::string bytes;
};

class Base64DecodeTest : public testing::TestWithParam<DecodeCase>
{};

TEST_P(Base64DecodeTest, decodesValidText)
{
    EXPECT_EQ(bytesOf(base64Decode(GetParam().text)), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Texts, Base64DecodeTest,
                         testing::Values(DecodeCase{"", ""}, DecodeCase{"QQ==", "A"}, DecodeCase{"QUI=", "AB"},
                                         DecodeCase{"QUJD", "ABC"}, DecodeCase{"+/+/", "\xfb\xff\xbf"}));

class Base64RefusedTest : public testing::TestWithParam<std::string>
{};

TEST_P(Base64RefusedTest, refusesTextThatEncodingNeverWrites)
{
    EXPECT_EQ(cryptotest::thrownText([&] { base64Decode(GetParam()); }), "Error decoding base64");
}

INSTANTIATE_TEST_SUITE_P(Texts, Base64RefusedTest,
                         testing::Values("QUJ", "QUJDR", "A===", "====", "QUJD====", "QU=D", "=QUJ", "QUJD\nQUJD",
                                         "QUJ\n", "QU D", "QU-_", "QUJD!A==", std::string("QU\0D", 4)));

} // namespace
