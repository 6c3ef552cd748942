/*
 * Tests for CustomField, which reads a custom_field element, repairs it in fixUp and writes it
 * back. A table of Fragment rows goes to the shared SectionFragments suite. Each row gives an
 * input element, the exact text expected after reading and writing at version 4.10.0, and a list
 * of pieces of that text. Direct tests then check how the document version gates the
 * show_in_editor attribute, how reading behaves on absent attributes and foreign tags, how a type
 * without a name is written, and which listeners fixUp notifies.
 */
#include "CustomField.h"
#include "SectionFragments.h"

#include <gtest/gtest.h>

using namespace orvik::image_preferences;
using testsections::Fragment;
using testsections::lifeOf;
using testsections::SectionFragments;
using testsections::written;

namespace {

// Each row's last argument lists pieces of its expected output. Here the piece is the
// show_in_editor attribute, which ShowInEditorGate shows is written only from version 4.6.1 on.
const std::string shownFalse = " show_in_editor=\"false\"";
const std::string shownTrue = " show_in_editor=\"true\"";

// Builds a CustomField row at version 4.10.0 and prefixes the label so failures name the section.
// The gone list defaults to the "false" attribute because most rows leave show_in_editor unset.
Fragment field(const std::string &label, const std::string &input, const std::string &expected,
               std::vector<std::string> gone = {shownFalse})
{
    return {"CustomField: " + label, lifeOf<CustomField>(), "4.10.0", input, expected, std::move(gone)};
}

// Written attributes always come in the order type, mandatory, locked, per_drive, show_in_editor,
// pattern, hint, whatever order the input used. Type names are matched case-sensitively, so
// "Dropdown" reads as an input. An input writes a single unmarked value element, but writes an
// empty values list when it has nothing. A list takes its items from the tag named by its key
// attribute and is always written back with key="value", keeping escapes and non-ASCII text. A
// field at its defaults shrinks to an empty element, so that row passes an empty gone list.
const Fragment customFieldFragments[] = {
    field("an input field writes only its first value, unmarked",
          "<custom_field type=\"input\" mandatory=\"true\" pattern=\"^\\d+$\" hint=\"h\"><name>n</name>"
          "<title>T</title><values type=\"array\" key=\"value\"><value selected=\"true\">a</value>"
          "<value>b</value></values></custom_field>",
          R"(
<custom_field type="input" mandatory="true" locked="false" per_drive="false" show_in_editor="false" pattern="^\d+$" hint="h">
  <name>n</name>
  <title>T</title>
  <value>a</value>
</custom_field>
)"),
    field("a dropdown without values becomes an unlocked input with an empty list",
          "<custom_field type=\"dropdown\" locked=\"true\"><title>T</title></custom_field>",
          R"(
<custom_field type="input" mandatory="false" locked="false" per_drive="false" show_in_editor="false" pattern="" hint="">
  <name></name>
  <title>T</title>
  <values type="array" key="value"/>
</custom_field>
)"),
    field("a locked dropdown is unlocked and keeps its marks",
          "<custom_field type=\"dropdown\" locked=\"true\" mandatory=\"true\"><title>T</title>"
          "<values type=\"array\" key=\"value\"><value>a</value><value selected=\"true\">b</value></values>"
          "<value>bare values are no options</value></custom_field>",
          R"(
<custom_field type="dropdown" mandatory="true" locked="false" per_drive="false" show_in_editor="false" pattern="" hint="">
  <name></name>
  <title>T</title>
  <values type="array" key="value">
    <value>a</value>
    <value selected="true">b</value>
  </values>
</custom_field>
)"),
    field("a locked mandatory input is unlocked and stays mandatory",
          "<custom_field locked=\"true\" mandatory=\"true\"><title>T</title><value>v</value></custom_field>",
          R"(
<custom_field type="input" mandatory="true" locked="false" per_drive="false" show_in_editor="false" pattern="" hint="">
  <name></name>
  <title>T</title>
  <value>v</value>
</custom_field>
)"),
    field("a locked input per drive is unlocked and stays per drive",
          "<custom_field locked=\"true\" per_drive=\"true\"><title>T</title><value>v</value></custom_field>",
          R"(
<custom_field type="input" mandatory="false" locked="false" per_drive="true" show_in_editor="false" pattern="" hint="">
  <name></name>
  <title>T</title>
  <value>v</value>
</custom_field>
)"),
    field("unlocking comes before clearing, so a field that was mandatory and per drive keeps both",
          "<custom_field locked=\"true\" mandatory=\"true\" per_drive=\"true\"><title>T</title><value>v</value>"
          "</custom_field>",
          R"(
<custom_field type="input" mandatory="true" locked="false" per_drive="true" show_in_editor="false" pattern="" hint="">
  <name></name>
  <title>T</title>
  <value>v</value>
</custom_field>
)"),
    field("a locked input with a value that is neither mandatory nor per drive stays locked",
          "<custom_field type=\"input\" locked=\"true\" show_in_editor=\"true\"><name>n</name><title>T</title>"
          "<value>fixed</value></custom_field>",
          R"(
<custom_field type="input" mandatory="false" locked="true" per_drive="false" show_in_editor="true" pattern="" hint="">
  <name>n</name>
  <title>T</title>
  <value>fixed</value>
</custom_field>
)",
          {shownTrue}),
    field("a misspelt type is an input field that takes every listed value unmarked",
          "<custom_field type=\"Dropdown\"><title>T</title><values type=\"array\" key=\"value\">"
          "<value selected=\"true\">a</value><value>b</value></values></custom_field>",
          R"(
<custom_field type="input" mandatory="false" locked="false" per_drive="false" show_in_editor="false" pattern="" hint="">
  <name></name>
  <title>T</title>
  <value>a</value>
</custom_field>
)"),
    field("a list names its own item tag",
          "<custom_field type=\"multidropdown\"><title>T</title><values type=\"array\" key=\"option\">"
          "<option selected=\"true\">x</option><value>ignored</value><option>y</option>"
          "<option selected=\"true\">z &amp; ü</option></values></custom_field>",
          R"(
<custom_field type="multidropdown" mandatory="false" locked="false" per_drive="false" show_in_editor="false" pattern="" hint="">
  <name></name>
  <title>T</title>
  <values type="array" key="value">
    <value selected="true">x</value>
    <value>y</value>
    <value selected="true">z &amp; ü</value>
  </values>
</custom_field>
)"),
    field("a field at its defaults is written as an empty element",
          "<custom_field type=\"input\"><title></title></custom_field>", "\n<custom_field/>\n", {}),
    field("a field without a title keeps its name, type and values",
          "<custom_field type=\"dropdown\" per_drive=\"true\"><name>n</name><values type=\"array\" key=\"value\">"
          "<value>a</value><value selected=\"true\">b</value></values></custom_field>",
          R"(
<custom_field type="dropdown" mandatory="false" locked="false" per_drive="true" show_in_editor="false" pattern="" hint="">
  <name>n</name>
  <title></title>
  <values type="array" key="value">
    <value>a</value>
    <value selected="true">b</value>
  </values>
</custom_field>
)"),
};

// Runs every row above through the shared parameterised fixture.
INSTANTIATE_TEST_SUITE_P(CustomFields, SectionFragments, ::testing::ValuesIn(customFieldFragments));

// One row of the version table: the version text and whether show_in_editor should appear.
struct ShowInEditorCase
{
    const char *version;
    bool written;
};

class ShowInEditorGate : public ::testing::TestWithParam<ShowInEditorCase>
{};

// The version is compared as numbers, not text. "4.10" counts as later than "4.6.1" and writes the
// attribute, while an empty version and "4.6.0" leave it out.
TEST_P(ShowInEditorGate, AppearsFromVersion461)
{
    CustomField customField(CFT_DROPDOWN, "n", {{"a", true}});
    customField.title = "T";
    // The version must be set before writing, because writing decides from it whether the
    // attribute is written.
    customField.setVersion(parseXmlVersion(GetParam().version));
    EXPECT_EQ(written(customField).find("show_in_editor") != std::string::npos, GetParam().written)
        << GetParam().version;
}

INSTANTIATE_TEST_SUITE_P(Table, ShowInEditorGate,
                         ::testing::Values(ShowInEditorCase{"", false}, ShowInEditorCase{"4.6.0", false},
                                           ShowInEditorCase{"4.6.1", true}, ShowInEditorCase{"4.10", true}));

// Both an absent attribute and an empty one leave showInEditor at the value it held before read.
// The field is set to true first so that a reset to the default false would show.
TEST(CustomFieldReading, AbsentOrEmptyShowInEditorKeepsTheCurrentValue)
{
    for (const char *xml : {"<custom_field/>", "<custom_field show_in_editor=\"\"/>"}) {
        testxml::ReaderAtRoot root(xml);
        CustomField customField;
        customField.showInEditor.set(true);
        customField.read(root.reader);
        EXPECT_TRUE(customField.showInEditor.get()) << xml;
    }
}

// Reading through the constructor from an element with another tag must not consume it. The field
// keeps its defaults, and the reader still stands on the start of "other" for its caller.
TEST(CustomFieldReading, ElementOfAnotherTagLeavesDefaultsAndReader)
{
    testxml::ReaderAtRoot root("<other type=\"dropdown\"><title>T</title></other>");
    CustomField customField(root.reader);
    EXPECT_EQ(customField.type.get(), CFT_INPUT);
    EXPECT_EQ(customField.title, "");
    EXPECT_EQ(root.reader.name(), QLatin1String("other"));
    EXPECT_TRUE(root.reader.isStartElement());
}

TEST(CustomFieldWriting, TypeWithoutANameIsUnknownAndReadsBackAsInput)
{
    // The value 7 has no name among the types. Writing gives "Unknown", and because unknown names
    // read as an input, the round trip ends at CFT_INPUT.
    CustomField customField(static_cast<CustomFieldType>(7), "n", {});
    customField.title = "T";
    const std::string xml = written(customField);
    EXPECT_NE(xml.find("type=\"Unknown\""), std::string::npos) << xml;
    testxml::ReaderAtRoot root(QByteArray::fromStdString(xml));
    EXPECT_EQ(CustomField(root.reader).type.get(), CFT_INPUT);
}

// A locked multidropdown without values changes both its type and its lock in fixUp. The type is
// notified before locked. Mandatory is not notified because its value does not change.
TEST(CustomFieldFixUp, TellsListenersStepByStepOnlyOnChanges)
{
    CustomField customField(CFT_MULTIDROPDOWN, "n", {});
    customField.locked.set(true);
    std::vector<std::string> calls;
    customField.type.addListener([&] { calls.push_back("type"); });
    customField.locked.addListener([&] { calls.push_back("locked"); });
    customField.mandatory.addListener([&] { calls.push_back("mandatory"); });
    customField.fixUp();
    EXPECT_EQ(calls, (std::vector<std::string>{"type", "locked"}));
    calls.clear();
    // A second fixUp finds nothing to repair and so notifies no listener; fixUp is idempotent.
    customField.fixUp();
    EXPECT_TRUE(calls.empty());
}

} // namespace
