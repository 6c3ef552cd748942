// The erasure sections inside a whole document (ErasureData with its rules,
// ProcessStandardList, CustomField, SkipSector): values away from the defaults
// read from the fixture, and rules that only a parsed document has.
#include "DocumentTestUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace orvik::image_preferences;
using testdocument::parse;

namespace {

// xmllint reads the fixture from stdin with --noout, so exit code 0 confirms it is well-formed and
// any later mismatch lies with the reader. The hint, the dropdown values and the skip-sector
// comment also show that escaped characters and non-ASCII text are decoded. The start sector of
// -2048 shows that sectors are read as signed numbers.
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

// A default-constructed document holds no enforced rules, yet parsing even a bare root element
// leaves two, so the rules come from parsing rather than construction.
TEST(SectionsInDocument, DefaultDocumentHasNoRulesUntilParsed)
{
    orvik::ImagePreferences defaults;
    EXPECT_TRUE(defaults.erasure.enforcedRules.empty());
    EXPECT_EQ(parse("<root/>")->erasure.enforcedRules.size(), 2u);
}

} // namespace
