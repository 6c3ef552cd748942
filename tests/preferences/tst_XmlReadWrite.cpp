// The XML conventions of XmlReadWrite.h, reading and writing, and XmlListGuard.
#include "XmlListGuard.h"
#include "XmlReadWrite.h"
#include "XmlTestUtils.h"

#include <gtest/gtest.h>

#include <map>

using namespace orvik::image_preferences;

namespace {

// element is the XML text under test; numeric selects the reading in which a digit, not a word, is
// true.
struct BoolCase
{
    const char *element;
    bool numeric;
    bool expected;
};

class BoolReading : public ::testing::TestWithParam<BoolCase>
{};

TEST_P(BoolReading, OnlyTheExactWordIsTrue)
{
    testxml::ReaderAtRoot root(GetParam().element);
    // The target starts at the opposite of the expected value, so a call that writes nothing fails
    // every case.
    bool value = !GetParam().expected;
    parseBoolElement(root.reader, "enabled", value, GetParam().numeric);
    EXPECT_EQ(value, GetParam().expected) << GetParam().element;

    testxml::ReaderAtRoot again(GetParam().element);
    orvik::Property<bool, bool> property(!GetParam().expected);
    int notifications = 0;
    property.addListener([&] { ++notifications; });
    parseBoolProperty(again.reader, "enabled", property, GetParam().numeric);
    EXPECT_EQ(property.get(), GetParam().expected);
    // The value always changes from its start, so exactly one listener call is expected.
    EXPECT_EQ(notifications, 1);
}

// Case changes, surrounding spaces, "1", "yes" and an empty element all read false in word mode.
// Numeric mode accepts "1" and rejects "true". A comment splitting the word still reads true, so
// text is gathered across comments.
INSTANTIATE_TEST_SUITE_P(
    Table, BoolReading,
    ::testing::Values(BoolCase{"<enabled>true</enabled>", false, true},
                      BoolCase{"<enabled>True</enabled>", false, false},
                      BoolCase{"<enabled>TRUE</enabled>", false, false},
                      BoolCase{"<enabled> true</enabled>", false, false},
                      BoolCase{"<enabled>true </enabled>", false, false},
                      BoolCase{"<enabled>1</enabled>", false, false}, BoolCase{"<enabled>yes</enabled>", false, false},
                      BoolCase{"<enabled/>", false, false}, BoolCase{"<enabled>false</enabled>", false, false},
                      BoolCase{"<enabled>1</enabled>", true, true}, BoolCase{"<enabled>true</enabled>", true, false},
                      BoolCase{"<enabled>tr<!-- split -->ue</enabled>", false, true}));

TEST(BoolReading, OtherElementLeavesTheTargetAndTheReaderAlone)
{
    // A non-matching element must leave both the target and the reader's position untouched.
    testxml::ReaderAtRoot root("<other>false</other>");
    bool value = true;
    parseBoolElement(root.reader, "enabled", value, false);
    EXPECT_TRUE(value);
    EXPECT_TRUE(root.reader.isStartElement());
    EXPECT_EQ(root.reader.name(), QLatin1String("other"));
}

struct TextCase
{
    const char *element;
    // nullopt means the element had another name; an empty string means a matching element with no
    // text.
    std::optional<std::string> expected;
};

class TextReading : public ::testing::TestWithParam<TextCase>
{};

TEST_P(TextReading, TakesTheWholeTextOfTheNamedElement)
{
    testxml::ReaderAtRoot root(GetParam().element);
    EXPECT_EQ(readOptionalTextElement(root.reader, "name"), GetParam().expected) << GetParam().element;
}

// Comments and CDATA must not cut a text short.
INSTANTIATE_TEST_SUITE_P(Table, TextReading,
                         ::testing::Values(TextCase{"<name>abc</name>", std::string("abc")},
                                           TextCase{"<name></name>", std::string()}, TextCase{"<name/>", std::string()},
                                           TextCase{"<name>x<!--c-->y</name>", std::string("xy")},
                                           TextCase{"<name>a<![CDATA[<b>]]>c</name>", std::string("a<b>c")},
                                           TextCase{"<name>a&amp;b</name>", std::string("a&b")},
                                           TextCase{"<name>Grüße €</name>", std::string("Grüße €")},
                                           TextCase{"<other>abc</other>", std::nullopt}));

// The reader ends on the element's end tag, so a second call is not at a start element and leaves
// the target alone.
TEST(TextReading, ReaderAfterwardsStandsOnTheElementsEndSoNoSecondReaderMatches)
{
    testxml::ReaderAtRoot root("<name>first</name>");
    std::string target = "unchanged";
    readTextElementInto(root.reader, "name", target);
    EXPECT_EQ(target, "first");
    EXPECT_TRUE(root.reader.isEndElement());
    readTextElementInto(root.reader, "name", target);
    EXPECT_EQ(target, "first");
}

// An absent and an empty attribute give the same empty string, so callers cannot tell them apart.
// Selection needs exactly "true".
TEST(AttributeReading, AbsentAndEmptyAttributesBothReadEmpty)
{
    testxml::ReaderAtRoot root("<item a=\"x\" b=\"\" selected=\"true\"/>");
    EXPECT_EQ(readAttributeString(root.reader, "a"), "x");
    EXPECT_EQ(readAttributeString(root.reader, "b"), "");
    EXPECT_EQ(readAttributeString(root.reader, "c"), "");
    EXPECT_TRUE(isSelectedItem(root.reader));
    testxml::ReaderAtRoot other("<item selected=\"True\"/>");
    EXPECT_FALSE(isSelectedItem(other.reader));
}

// Only plain decimals up to 4294967295 are read. Overflow, a sign, hex and empty text all give 0,
// the same as the text "0".
TEST(NumberReading, UnsignedDecimalOrZero)
{
    EXPECT_EQ(parseUnsigned("42"), 42u);
    EXPECT_EQ(parseUnsigned("4294967295"), 4294967295u);
    EXPECT_EQ(parseUnsigned("4294967296"), 0u);
    EXPECT_EQ(parseUnsigned("-1"), 0u);
    EXPECT_EQ(parseUnsigned("0x10"), 0u);
    EXPECT_EQ(parseUnsigned(""), 0u);
}

// A false final argument means the value is absent, so nothing is written and the root closes
// itself.
TEST(Writing, AbsentValuesWriteNothingAtAll)
{
    const QByteArray xml = testxml::writeDocument([](QXmlStreamWriter &writer) {
        XmlElementGuard root(writer, "root");
        writeStringAttribute(writer, "a", "x", false);
        writeBoolAttribute(writer, "b", true, false);
        writeTextElement(writer, "t", "text", false);
        writeBoolElement(writer, "e", true, false);
        writeTextList(writer, "list", "item", {"a"}, std::nullopt, false);
    });
    EXPECT_EQ(xml, "\n<root/>\n");
}

TEST(Writing, DocumentHasNoDeclarationAndTwoSpaceIndentation)
{
    const QByteArray xml = testxml::writeDocument([](QXmlStreamWriter &writer) {
        XmlElementGuard root(writer, "root");
        writeStringAttribute(writer, "name", "Grüße", true);
        writeBoolAttribute(writer, "on", false, true);
        {
            XmlElementGuard section(writer, "section");
            writeTextElement(writer, "empty", "", true);
            writeTextElement(writer, "text", "a<b & \"c\"", true);
            writeBoolElement(writer, "enabled", true, true);
        }
    });
    // Output starts with a newline and has no declaration. Empty text is written as a start and
    // end pair rather than self-closed, and <, & and " are escaped.
    EXPECT_EQ(xml, "\n<root name=\"Grüße\" on=\"false\">\n"
                   "  <section>\n"
                   "    <empty></empty>\n"
                   "    <text>a&lt;b &amp; &quot;c&quot;</text>\n"
                   "    <enabled>true</enabled>\n"
                   "  </section>\n"
                   "</root>\n");
    EXPECT_TRUE(testxml::xmllintAccepts(xml));

    testxml::ReaderAtRoot root(xml);
    EXPECT_EQ(readAttributeString(root.reader, "name"), "Grüße");
    std::map<std::string, std::optional<std::string>> texts;
    // Every token is offered to both tag readers, which reads the escaped text back to the exact
    // original.
    while (!root.reader.atEnd()) {
        root.reader.readNext();
        for (const char *tag : {"empty", "text"})
            if (auto text = readOptionalTextElement(root.reader, tag))
                texts[tag] = text;
    }
    EXPECT_EQ(texts["empty"], std::string());
    EXPECT_EQ(texts["text"], std::string("a<b & \"c\""));
}

TEST(Writing, ListsCarryTypeAndKeyAndOnlyTheChosenItemIsMarked)
{
    const QByteArray xml = testxml::writeDocument([](QXmlStreamWriter &writer) {
        XmlElementGuard root(writer, "root");
        // An empty list self-closes but keeps its type and key attributes. Index 1 marks only the
        // second item as selected.
        writeTextList(writer, "empty", "item", {}, std::nullopt, true);
        writeTextList(writer, "plain", "item", {"a", "b"}, std::nullopt, true);
        writeTextList(writer, "choice", "language", {"de_DE", "en_US"}, 1, true);
    });
    EXPECT_EQ(xml, "\n<root>\n"
                   "  <empty type=\"array\" key=\"item\"/>\n"
                   "  <plain type=\"array\" key=\"item\">\n"
                   "    <item>a</item>\n"
                   "    <item>b</item>\n"
                   "  </plain>\n"
                   "  <choice type=\"array\" key=\"language\">\n"
                   "    <language>de_DE</language>\n"
                   "    <language selected=\"true\">en_US</language>\n"
                   "  </choice>\n"
                   "</root>\n");
    EXPECT_TRUE(testxml::xmllintAccepts(xml));
}

} // namespace
