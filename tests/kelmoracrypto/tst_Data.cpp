// The sensitive buffers: Data, and ObfuscatedData, which holds its value only
// masked.
#include "CryptoTestSupport.h"
#include "Data.h"
#include "ObfuscatedData.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using cryptotest::bytesOf;
using cryptotest::dataOf;
using KelmoraCrypto::Data;
using KelmoraCrypto::ObfuscatedData;

namespace {

TEST(DataTest, copiesOwnTheirBytes)
{
    auto original = std::make_unique<Data>(dataOf("secret bytes"));
    Data copied(*original);
    Data assigned;
    assigned = *original;
    EXPECT_NE(copied.bytes(), original->bytes());
    EXPECT_NE(assigned.bytes(), original->bytes());
    original.reset();
    EXPECT_EQ(bytesOf(copied), "secret bytes");
    EXPECT_EQ(bytesOf(assigned), "secret bytes");
}

TEST(DataTest, destroyingACopyLeavesTheOriginalReadable)
{
    const Data original = dataOf("keep me");
    {
        const Data copy(original);
    }
    EXPECT_EQ(bytesOf(original), "keep me");
}

TEST(DataTest, selfAssignmentKeepsTheBytes)
{
    Data data = dataOf("unchanged");
    Data &alias = data;
    data = alias;
    EXPECT_EQ(bytesOf(data), "unchanged");
    data = std::move(alias);
    EXPECT_EQ(bytesOf(data), "unchanged");
}

TEST(DataTest, movingLeavesTheSourceEmpty)
{
    Data source = dataOf("moved");
    const Data target(std::move(source));
    EXPECT_EQ(bytesOf(target), "moved");
    EXPECT_TRUE(source.empty());
    EXPECT_EQ(source.bytes(), nullptr);
}

TEST(DataTest, zeroSizeHoldsNoStorage)
{
    const Data sized(0);
    const Data copied(nullptr, 0);
    EXPECT_EQ(sized.bytes(), nullptr);
    EXPECT_EQ(copied.bytes(), nullptr);
    EXPECT_TRUE(sized.empty());
}

struct ResizeCase
{
    std::size_t newSize;
    std::string kept;
};

class DataResizeTest : public testing::TestWithParam<ResizeCase>
{};

TEST_P(DataResizeTest, keepsTheLeadingBytes)
{
    Data data = dataOf("0123456789abcdef");
    ASSERT_TRUE(data.resize(GetParam().newSize));
    ASSERT_EQ(data.size(), GetParam().newSize);
    EXPECT_EQ(bytesOf(data).substr(0, GetParam().kept.size()), GetParam().kept);
    EXPECT_EQ(data.bytes() == nullptr, GetParam().newSize == 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DataResizeTest,
                         testing::Values(ResizeCase{16, "0123456789abcdef"}, ResizeCase{4, "0123"}, ResizeCase{0, ""},
                                         ResizeCase{40, "0123456789abcdef"}));

TEST(DataTest, resizingAnEmptyBufferAllocates)
{
    Data data;
    ASSERT_TRUE(data.resize(8));
    EXPECT_NE(data.bytes(), nullptr);
    EXPECT_EQ(data.size(), 8u);
}

TEST(DataTest, randomizeFillsWithFreshBytes)
{
    Data first(32);
    Data second(32);
    first.randomize();
    second.randomize();
    EXPECT_NE(bytesOf(first), bytesOf(second));
    EXPECT_NE(bytesOf(first), std::string(32, '\0'));
}

class ObfuscatedDataTest : public testing::TestWithParam<std::size_t>
{};

TEST_P(ObfuscatedDataTest, unwrapGivesTheValueBack)
{
    const std::string value = cryptotest::randomBytes(GetParam());
    const ObfuscatedData wrapped(dataOf(value));
    EXPECT_EQ(wrapped.masked().size(), 2 * value.size());
    EXPECT_EQ(bytesOf(wrapped.unwrap()), value);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ObfuscatedDataTest, testing::Values(0, 1, 16, 32, 1000));

TEST(ObfuscatedDataTest, neverHoldsThePlainValue)
{
    const std::string value = cryptotest::randomBytes(32);
    ObfuscatedData first;
    ObfuscatedData second;
    first.wrap(dataOf(value));
    second.wrap(dataOf(value));
    const std::string firstMasked = bytesOf(first.masked());
    const std::string secondMasked = bytesOf(second.masked());
    EXPECT_EQ(firstMasked.find(value), std::string::npos);
    EXPECT_NE(firstMasked.substr(0, 32), secondMasked.substr(0, 32));
    EXPECT_NE(firstMasked.substr(32), secondMasked.substr(32));
    EXPECT_EQ(bytesOf(first.unwrap()), bytesOf(second.unwrap()));
}

TEST(ObfuscatedDataTest, rewrappingReplacesTheValue)
{
    ObfuscatedData wrapped(dataOf("a longer first value"));
    wrapped.wrap(dataOf("short"));
    EXPECT_EQ(bytesOf(wrapped.unwrap()), "short");
}

TEST(ObfuscatedDataTest, unmaskIgnoresAnOddLastByte)
{
    const std::string masked = std::string("\x01\x02", 2) + std::string("\x41\x43", 2) + "Z";
    const Data value = ObfuscatedData::unmask(reinterpret_cast<const unsigned char *>(masked.data()), masked.size());
    EXPECT_EQ(bytesOf(value), "@A");
}

TEST(ObfuscatedDataTest, takesOverAMaskedFormByPointerAndLength)
{
    const ObfuscatedData original(dataOf("the secret"));
    const ObfuscatedData copy(original.bytes(), original.size());
    EXPECT_NE(copy.bytes(), original.bytes());
    EXPECT_EQ(bytesOf(copy.masked()), bytesOf(original.masked()));
    EXPECT_EQ(bytesOf(copy.unwrap()), "the secret");
}

TEST(ObfuscatedDataTest, sizedBufferHoldsThatManyBytes)
{
    ObfuscatedData sized(8);
    EXPECT_EQ(sized.size(), 8u);
    EXPECT_NE(sized.bytes(), nullptr);
    sized.randomize();
    EXPECT_EQ(sized.unwrap().size(), 4u);

    const ObfuscatedData empty(0);
    const ObfuscatedData copied(nullptr, 0);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.bytes(), nullptr);
    EXPECT_EQ(copied.bytes(), nullptr);
    EXPECT_TRUE(empty.unwrap().empty());
}

TEST(ObfuscatedDataTest, bufferOperationsActOnTheMaskedBytes)
{
    ObfuscatedData first(dataOf("ab"));
    const std::string masked = bytesOf(first.masked());
    ASSERT_TRUE(first.resize(3));
    EXPECT_EQ(bytesOf(first.masked()), masked.substr(0, 3));
    // An odd last byte carries no value byte.
    ASSERT_TRUE(first.resize(4));
    first.bytes()[2] = masked[2];
    first.bytes()[3] = masked[3];
    EXPECT_EQ(bytesOf(first.unwrap()), "ab");

    ObfuscatedData second(dataOf("xyz"));
    first.swap(second);
    EXPECT_EQ(bytesOf(first.unwrap()), "xyz");
    EXPECT_EQ(bytesOf(second.unwrap()), "ab");
}

TEST(ObfuscatedDataTest, copiesOwnTheirBytes)
{
    auto original = std::make_unique<ObfuscatedData>(dataOf("masked secret"));
    const ObfuscatedData copied(*original);
    ObfuscatedData assigned;
    assigned = *original;
    EXPECT_NE(copied.bytes(), original->bytes());
    EXPECT_NE(assigned.bytes(), original->bytes());
    original.reset();
    EXPECT_EQ(bytesOf(copied.unwrap()), "masked secret");
    EXPECT_EQ(bytesOf(assigned.unwrap()), "masked secret");
}

} // namespace
