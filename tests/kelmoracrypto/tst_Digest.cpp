#include "CryptoTestSupport.h"
#include "Digest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <openssl/evp.h>

using cryptotest::bytesOf;
using cryptotest::dataOf;
using cryptotest::hexOf;
using KelmoraCrypto::Data;
using KelmoraCrypto::Digest;

namespace {

struct Vector
{
    std::string message;
    std::string sha256;
};

class Sha256VectorTest : public testing::TestWithParam<Vector>
{};

// The published test vectors of FIPS 180-2 and NIST's examples.
TEST_P(Sha256VectorTest, matchesThePublishedVector)
{
    EXPECT_EQ(hexOf(bytesOf(Digest::compute(dataOf(GetParam().message), EVP_sha256()))), GetParam().sha256);
}

INSTANTIATE_TEST_SUITE_P(Fips180, Sha256VectorTest,
                         testing::Values(Vector{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                                         Vector{"abc",
                                                "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
                                         Vector{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                                                "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
                                         Vector{std::string(1000000, 'a'),
                                                "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}));

TEST(DigestTest, piecesGiveTheDigestOfTheWhole)
{
    const std::string message = cryptotest::randomBytes(1000);
    Digest digest(EVP_sha256());
    for (std::size_t offset = 0; offset < message.size(); offset += 333)
        digest.update(dataOf(message.substr(offset, 333)));
    EXPECT_EQ(bytesOf(digest.getDigest()), bytesOf(Digest::compute(dataOf(message), EVP_sha256())));
}

TEST(DigestTest, resetStartsAnewAfterAFinishedDigest)
{
    Digest digest(EVP_sha256());
    digest.update(dataOf("something else"));
    digest.getDigest();
    digest.reset();
    digest.update(dataOf("abc"));
    const Data again = digest.getDigest();
    EXPECT_EQ(bytesOf(again), bytesOf(Digest::compute(dataOf("abc"), EVP_sha256())));
    EXPECT_EQ(static_cast<int>(again.size()), digest.getSize());
}

TEST(DigestTest, sizeFollowsTheMethod)
{
    EXPECT_EQ(Digest(EVP_sha256()).getSize(), 32);
    EXPECT_EQ(Digest(EVP_sha512()).getSize(), 64);
    EXPECT_EQ(Digest::compute(dataOf("abc"), EVP_sha1()).size(), 20u);
}

TEST(DigestTest, noMethodFailsAtInit)
{
    EXPECT_THAT(cryptotest::thrownText([] { Digest digest(nullptr); }),
                testing::StartsWith("Digest::reset init error "));
}

} // namespace
