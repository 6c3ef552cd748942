/*
 * Tests ProcessStandardData, one erasure standard read from the attributes of a standard element,
 * and ProcessStandardList, which holds several standards and marks one selected. Fragment cases go
 * through the shared SectionFragments read-then-write path. Separate tables check that the
 * verification percentage follows from the id through a write and reread, and that the list writes
 * selected first on the chosen item.
 */
#include "ProcessStandardList.h"
#include "SectionFragments.h"

#include <gtest/gtest.h>

using namespace orvik::image_preferences;
using testsections::Fragment;
using testsections::lifeOf;
using testsections::SectionFragments;

namespace {

// Fills the common fragment fields: the label prefixed with the type name, a default object and
// version 4.10.0.
Fragment standard(const std::string &label, const std::string &input, const std::string &expected)
{
    return {"ProcessStandardData: " + label, lifeOf<ProcessStandardData>(), "4.10.0", input, expected, {}};
}

// Attributes are written as enabled, id, name, pattern, pattern_type whatever the input order. id
// and name are always written, even when empty, while empty pattern fields are left out. enabled
// is true only for the exact text, and child elements are ignored.
const Fragment standardFragments[] = {
    standard("attributes in their fixed order",
             "<standard pattern_type=\"static\" pattern=\"0xFF\" name=\"NIST Clear\" id=\"nist_clear\""
             " enabled=\"true\"/>",
             "\n<standard enabled=\"true\" id=\"nist_clear\" name=\"NIST Clear\" pattern=\"0xFF\""
             " pattern_type=\"static\"/>\n"),
    standard("an empty pattern and pattern type are left out", "<standard id=\"a\" name=\"A\" enabled=\"true\"/>",
             "\n<standard enabled=\"true\" id=\"a\" name=\"A\"/>\n"),
    standard("only \"true\" enables", "<standard enabled=\"TRUE\" pattern_type=\"aperiodic_random\"/>",
             "\n<standard enabled=\"false\" id=\"\" name=\"\" pattern_type=\"aperiodic_random\"/>\n"),
    standard("children are not read", "<standard id=\"a\"><pattern>0x00</pattern></standard>",
             "\n<standard enabled=\"false\" id=\"a\" name=\"\"/>\n"),
};

INSTANTIATE_TEST_SUITE_P(Standards, SectionFragments, ::testing::ValuesIn(standardFragments));

struct PercentageCase
{
    const char *id;
    std::uint32_t percentage;
};

class VerificationPercentage : public ::testing::TestWithParam<PercentageCase>
{};

// The percentage comes from the id alone, matched case-sensitively: ieee_purge gives 100,
// ieee_clear 5 and anything else 0, so IEEE_PURGE gives 0. Reading the written form back must give
// the same value.
TEST_P(VerificationPercentage, FollowsTheIdentifierThroughWriteAndRead)
{
    testxml::ReaderAtRoot root(QByteArray("<standard id=\"") + GetParam().id + "\"/>");
    const ProcessStandardData read(root.reader);
    EXPECT_EQ(read.verificationPercentage, GetParam().percentage);

    testxml::ReaderAtRoot again(QByteArray::fromStdString(testsections::written(read)));
    EXPECT_EQ(ProcessStandardData(again.reader).verificationPercentage, GetParam().percentage);
}

INSTANTIATE_TEST_SUITE_P(Table, VerificationPercentage,
                         ::testing::Values(PercentageCase{"ieee_purge", 100}, PercentageCase{"ieee_clear", 5},
                                           PercentageCase{"nist_clear", 0}, PercentageCase{"IEEE_PURGE", 0}));

struct ListCase
{
    const char *label;
    std::string input;
    std::string expected;
    // Index of the selected item, or empty when no item carries selected="true".
    std::optional<unsigned char> selected;
};

class StandardListSelection : public ::testing::TestWithParam<ListCase>
{};

// Reading sets selected to the index of the item marked true, and writing puts the selected
// attribute before all others on that item only. In the second case selected="yes" counts as no
// selection.
TEST_P(StandardListSelection, SelectedComesFirstOnTheChosenStandard)
{
    const ListCase &c = GetParam();
    ProcessStandardList list;
    testxml::ReaderAtRoot root(QByteArray::fromStdString(c.input));
    list.read(root.reader);
    EXPECT_EQ(list.selected.get(), c.selected) << c.label;
    const QByteArray xml = testxml::writeDocument(
        [&](QXmlStreamWriter &writer) { list.write(writer, QStringLiteral("erasure_standards"), true); });
    EXPECT_EQ(xml.toStdString(), c.expected) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StandardListSelection,
    ::testing::Values(ListCase{"second selected",
                               "<erasure_standards type=\"array\" key=\"standard\"><standard id=\"a\" name=\"A\"/>"
                               "<standard enabled=\"true\" selected=\"true\" id=\"b\" name=\"B\"/></erasure_standards>",
                               "\n<erasure_standards type=\"array\" key=\"standard\">\n"
                               "  <standard enabled=\"false\" id=\"a\" name=\"A\"/>\n"
                               "  <standard selected=\"true\" enabled=\"true\" id=\"b\" name=\"B\"/>\n"
                               "</erasure_standards>\n",
                               1},
                      ListCase{
                          "none selected",
                          "<erasure_standards type=\"array\" key=\"standard\"><standard id=\"a\" selected=\"yes\"/>"
                          "</erasure_standards>",
                          "\n<erasure_standards type=\"array\" key=\"standard\">\n"
                          "  <standard enabled=\"false\" id=\"a\" name=\"\"/>\n"
                          "</erasure_standards>\n",
                          std::nullopt}));

} // namespace
