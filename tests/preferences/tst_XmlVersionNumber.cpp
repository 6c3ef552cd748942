// XmlVersionNumber: parsing and ordering versions, and the gates XmlVersion
// answers with them.
#include "XmlVersion.h"
#include "XmlVersionNumber.h"

#include <gtest/gtest.h>

using orvik::image_preferences::parseXmlVersion;
using orvik::image_preferences::XmlVersion;

namespace {

// Checks parseXmlVersion and the comparisons XmlVersion offers. ParseCase rows pair a text with
// the QVersionNumber expected from it and run through the ParseXmlVersion suite, and VersionOrder
// checks how parsed results order. headerWithVersion reads a kelmora element carrying a version
// through XmlVersion::read. Each GateCase row states only equal, lessThan and greaterThan, and the
// test derives the other three gates from them.
struct ParseCase
{
    const char *text;
    QVersionNumber expected;
};

class ParseXmlVersion : public ::testing::TestWithParam<ParseCase>
{};

TEST_P(ParseXmlVersion, NormalisesTheLeadingNumbers)
{
    EXPECT_EQ(parseXmlVersion(QString::fromLatin1(GetParam().text)), GetParam().expected) << GetParam().text;
}

// By example: "3.65" splits into 3.6.5, but "3.65.0" and "3.650" keep 65 and 650. Trailing zero
// segments and a "-beta" suffix are dropped. "", "0", "0.0" and "abc" give a null version, and a
// leading space still gives 3.65.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseXmlVersion,
    ::testing::Values(ParseCase{"3.65", QVersionNumber(3, 6, 5)}, ParseCase{"3.65.0", QVersionNumber(3, 65)},
                      ParseCase{"3.650", QVersionNumber(3, 650)}, ParseCase{"4.10.0", QVersionNumber(4, 10)},
                      ParseCase{"4.0.0", QVersionNumber(4)}, ParseCase{"4.5.0-beta", QVersionNumber(4, 5)},
                      ParseCase{"4.5", QVersionNumber(4, 5)}, ParseCase{"", QVersionNumber()},
                      ParseCase{"0", QVersionNumber()}, ParseCase{"0.0", QVersionNumber()},
                      ParseCase{"abc", QVersionNumber()}, ParseCase{" 3.65", QVersionNumber(3, 65)}));

TEST(VersionOrder, ComparesSegmentsFromTheLeftAndShorterIsSmaller)
{
    EXPECT_GT(parseXmlVersion("4.10"), parseXmlVersion("4.9.0"));
    EXPECT_LT(parseXmlVersion("4"), parseXmlVersion("4.0.1"));
    EXPECT_EQ(parseXmlVersion("4.0.0"), parseXmlVersion("4"));
    // 3.65 normalises to 3.6.5, whose second segment 6 is below 65.
    EXPECT_LT(parseXmlVersion("3.65"), parseXmlVersion("3.65.0"));
    EXPECT_LT(parseXmlVersion("3.650"), parseXmlVersion("4"));
    EXPECT_EQ(parseXmlVersion("3.65"), parseXmlVersion("3.6.5"));
}

XmlVersion headerWithVersion(const char *version)
{
    XmlVersion header;
    QXmlStreamReader reader(
        QStringLiteral("<kelmora type=\"orvik-preferences\" version=\"%1\"/>").arg(QString::fromLatin1(version)));
    // read is called with the reader already on the kelmora start element.
    reader.readNextStartElement();
    header.read(reader);
    return header;
}

struct GateCase
{
    const char *documentVersion;
    const char *threshold;
    bool equal, lessThan, greaterThan;
};

class DocumentVersionGates : public ::testing::TestWithParam<GateCase>
{};

TEST_P(DocumentVersionGates, AllSixComparisonsAgree)
{
    // Each row gives three facts, and notEqual, lessThanOrEqual and greaterThanOrEqual must follow
    // from them: "4.0" against "4.0.1" is less, so it is also less-or-equal and not equal.
    const GateCase &c = GetParam();
    const XmlVersion header = headerWithVersion(c.documentVersion);
    const QString threshold = QString::fromLatin1(c.threshold);
    EXPECT_EQ(header.equal(threshold), c.equal);
    EXPECT_EQ(header.notEqual(threshold), !c.equal);
    EXPECT_EQ(header.lessThan(threshold), c.lessThan);
    EXPECT_EQ(header.lessThanOrEqual(threshold), c.lessThan || c.equal);
    EXPECT_EQ(header.greaterThan(threshold), c.greaterThan);
    EXPECT_EQ(header.greaterThanOrEqual(threshold), c.greaterThan || c.equal);
}

// A document without a version fails every "at least" gate and passes every "below" gate.
INSTANTIATE_TEST_SUITE_P(
    Table, DocumentVersionGates,
    ::testing::Values(GateCase{"4.4.0", "4.4", true, false, false}, GateCase{"4.10.0", "4.9.0", false, false, true},
                      GateCase{"3.65", "3.6.5", true, false, false}, GateCase{"3.65", "3.7", false, true, false},
                      GateCase{"", "3.2.0", false, true, false}, GateCase{"", "0.0.1", false, true, false},
                      GateCase{"", "", true, false, false}, GateCase{"4.0", "4.0.1", false, true, false}));

} // namespace
