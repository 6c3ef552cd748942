#include "DocumentTestUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace orvik::image_preferences;
using testdocument::parse;
using testdocument::toXml;

namespace {

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

TEST(SectionsInDocument, FixtureValuesAwayFromTheDefaultsAreRead)
{
    const std::string fixture = testsupport::readFile(testdocument::fixturePath("preferences-4.10.xml"));
    EXPECT_EQ(testsupport::runCommand("xmllint --noout -", fixture).exitCode, 0);
    auto document = parse(fixture);

    const ErasureData &erasure = document->erasure;
    EXPECT_EQ(erasure.driveSelfTest.type, 2u);
    EXPECT_EQ(erasure.maxSimultaneousErasures, 8u);
    EXPECT_TRUE(erasure.remapped.mandatory);
    EXPECT_EQ(erasure.remapped.threshold, 64u);
    EXPECT_EQ(erasure.failOnTimeout.threshold, 48u);
    EXPECT_FALSE(erasure.useWriteSame);
    ASSERT_EQ(erasure.enforcedRules.size(), 2u);
    EXPECT_TRUE(erasure.enforcedRules[1].enabled.get());

    ASSERT_EQ(document->erasureStandards.standards.size(), 4u);
    EXPECT_EQ(document->erasureStandards.selected.get(), std::optional<unsigned char>(3));
    EXPECT_EQ(document->erasureStandards.standards[2].patternType, "static");
    EXPECT_EQ(document->verificationStandards.standards.at(0).verificationPercentage, 100u);

    ASSERT_EQ(document->customFields.size(), 3u);
    EXPECT_TRUE(document->customFields[0].locked.get());
    EXPECT_EQ(document->customFields[1].type.get(), CFT_MULTIDROPDOWN);
    EXPECT_EQ(document->customFields[1].hint, "Pick \"any\" & all");
    EXPECT_EQ(document->customFields[1].values,
              (CustomField::Values{{"Red", true}, {"Green <G>", false}, {"Blue", true}}));

    ASSERT_EQ(document->skipSectors.size(), 2u);
    EXPECT_EQ(document->skipSectors[1].startSector, -2048);
    EXPECT_EQ(document->skipSectors[0].comment, "Partition table – Kopfbereich");
}

const std::string sectionsBody =
    "<erasure><use_write_same>false</use_write_same></erasure>"
    "<custom_fields type=\"array\" key=\"custom_field\"><custom_field show_in_editor=\"true\"><title>T</title>"
    "</custom_field></custom_fields>"
    "<exclude_verification_ranges type=\"array\" key=\"exclude_verification_range\"><exclude_verification_range>"
    "<comment>" + std::string(300, 'c') + "</comment></exclude_verification_range></exclude_verification_ranges>";

struct DocumentGateCase
{
    const char *version;
    bool skipRanges;
    bool showInEditor;
    bool writeSame;
};

class SectionsInDocumentVersions : public ::testing::TestWithParam<DocumentGateCase>
{
};

TEST_P(SectionsInDocumentVersions, DocumentVersionReachesTheSectionGates)
{
    const DocumentGateCase &c = GetParam();
    auto document = parse("<root><kelmora version=\"" + std::string(c.version) + "\"/>" + sectionsBody + "</root>");
    const std::string xml = toXml(*document);
    EXPECT_EQ(contains(xml, "<exclude_verification_range>"), c.skipRanges) << c.version;
    EXPECT_EQ(contains(xml, "show_in_editor=\"true\""), c.showInEditor) << c.version;
    EXPECT_EQ(contains(xml, "<use_write_same>false</use_write_same>"), c.writeSame) << c.version;
    EXPECT_TRUE(contains(xml, "<fail_on_timeout threshold=\"1\">false</fail_on_timeout>")) << c.version;
    if (c.skipRanges) {
        EXPECT_TRUE(contains(xml, "<comment>" + std::string(256, 'c') + "</comment>"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SectionsInDocumentVersions,
                         ::testing::Values(DocumentGateCase{"3.2.0", false, false, false},
                                           DocumentGateCase{"4.3.0", false, false, false},
                                           DocumentGateCase{"4.4.0", true, false, false},
                                           DocumentGateCase{"4.6.1", true, true, false},
                                           DocumentGateCase{"4.10.0", true, true, true}));

TEST(SectionsInDocument, DefaultDocumentHasNoRulesUntilParsed)
{
    orvik::ImagePreferences defaults;
    EXPECT_TRUE(defaults.erasure.enforcedRules.empty());
    EXPECT_EQ(parse("<root/>")->erasure.enforcedRules.size(), 2u);
}

} // namespace
