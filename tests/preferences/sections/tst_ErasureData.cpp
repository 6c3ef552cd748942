/*
 * Tests for ErasureData and its parts DriveSelfTestData, ThresholdBoolData, ErasureRemappingData
 * and ErasureRule. A Fragment table for the shared SectionFragments suite reads each input and
 * compares the written text with an expected one. The expected erasure element is built by
 * erasureWith from per-child default lines. Direct tests then cover which children take the
 * document version, how unchanged flags and minimums stay silent to listeners, how the clamping
 * setters settle values, and how fixUp rebuilds the enforced rule list while keeping its rule
 * objects.
 */
#include "ErasureData.h"
#include "SectionFragments.h"

#include <gtest/gtest.h>

#include <map>

using namespace orvik::image_preferences;
using testsections::Fragment;
using testsections::lifeOf;
using testsections::SectionFragments;
using testsections::written;

namespace {

// Default lines listed in the gone list of most erasure rows, together with actionLine and
// writeSameLine.
const std::string maxSimultaneousLine = "  <max_simultaneous_erasures>1</max_simultaneous_erasures>\n";
const std::string actionLine = "  <action_if_not_possible></action_if_not_possible>\n";
const std::string writeSameLine = "  <use_write_same>true</use_write_same>\n";
// The two rules fixUp supplies, both disabled. An untouched section written without fixUp has an
// empty list instead, as ErasureDefaults shows.
const std::string builtInRules = "  <enforced_rules type=\"array\" key=\"rule\">\n"
                                 "    <rule enabled=\"false\" name=\"enforced_standard\" standard_id=\"km_ssd\""
                                 " target=\"ssd\"/>\n"
                                 "    <rule enabled=\"false\" name=\"fallback_nist_standard\""
                                 " standard_id=\"nist_purge\" fallback_id=\"nist_clear\"/>\n"
                                 "  </enforced_rules>\n";

// The written "erasure" element after a document's fix-up: every child at its
// default, except the children given by tag.
std::string erasureWith(const std::map<std::string, std::string> &changed = {})
{
    // The order of this vector is the written child order. A tag in changed replaces its line, and
    // a tag absent from this vector is ignored. For example, {{"verification", "
    // <verification>9</verification>\n"}} swaps only the eleventh line.
    const std::vector<std::pair<std::string, std::string>> children = {
        {"drive_self_test", "  <drive_self_test type=\"short\">false</drive_self_test>\n"},
        {"max_simultaneous_erasures", maxSimultaneousLine},
        {"remove_hidden_areas", "  <remove_hidden_areas>false</remove_hidden_areas>\n"},
        {"preserve_recovery_partition", "  <preserve_recovery_partition>false</preserve_recovery_partition>\n"},
        {"store_erasure_progress", "  <store_erasure_progress>false</store_erasure_progress>\n"},
        {"remapped", "  <remapped mandatory=\"false\" threshold=\"0\">false</remapped>\n"},
        {"action_if_not_possible", actionLine},
        {"fail_on_remapped_sectors", "  <fail_on_remapped_sectors>false</fail_on_remapped_sectors>\n"},
        {"fail_on_erasure_errors", "  <fail_on_erasure_errors threshold=\"1\">false</fail_on_erasure_errors>\n"},
        {"fail_on_read_errors", "  <fail_on_read_errors threshold=\"1\">false</fail_on_read_errors>\n"},
        {"verification", "  <verification>1</verification>\n"},
        {"enforced_rules", builtInRules},
        {"fail_on_failed_self_test", "  <fail_on_failed_self_test>false</fail_on_failed_self_test>\n"},
        {"fail_on_low_erasure_speed",
         "  <fail_on_low_erasure_speed threshold=\"1\">false</fail_on_low_erasure_speed>\n"},
        {"fail_on_timeout", "  <fail_on_timeout threshold=\"1\">false</fail_on_timeout>\n"},
        {"use_write_same", writeSameLine},
    };
    std::string xml = "\n<erasure>\n";
    // A missing tag falls back to the default line, so callers name only what they change.
    for (const auto &[tag, line] : children) {
        const auto found = changed.find(tag);
        xml += found == changed.end() ? line : found->second;
    }
    return xml + "</erasure>\n";
}

// Every child differs from its default, and the same text serves as input and expected output.
// Reading must therefore keep each value exactly, including both rules enabled and all thresholds
// in range.
const std::string fullErasure = R"(
<erasure>
  <drive_self_test type="extended">true</drive_self_test>
  <max_simultaneous_erasures>12</max_simultaneous_erasures>
  <remove_hidden_areas>true</remove_hidden_areas>
  <preserve_recovery_partition>true</preserve_recovery_partition>
  <store_erasure_progress>true</store_erasure_progress>
  <remapped mandatory="true" threshold="300">true</remapped>
  <action_if_not_possible>interrupt</action_if_not_possible>
  <fail_on_remapped_sectors>true</fail_on_remapped_sectors>
  <fail_on_erasure_errors threshold="7">true</fail_on_erasure_errors>
  <fail_on_read_errors threshold="1000">true</fail_on_read_errors>
  <verification>40</verification>
  <enforced_rules type="array" key="rule">
    <rule enabled="true" name="enforced_standard" standard_id="km_ssd" target="ssd"/>
    <rule enabled="true" name="fallback_nist_standard" standard_id="nist_purge" fallback_id="nist_clear"/>
  </enforced_rules>
  <fail_on_failed_self_test>true</fail_on_failed_self_test>
  <fail_on_low_erasure_speed threshold="10000">true</fail_on_low_erasure_speed>
  <fail_on_timeout threshold="8760">true</fail_on_timeout>
  <use_write_same>false</use_write_same>
</erasure>
)";

// The three lines that the gone lists track for an erasure element at its defaults.
const std::vector<std::string> erasureGatedDefaults = {maxSimultaneousLine, actionLine, writeSameLine};

// Builds a fail_on_erasure_errors flag with the error restrictions and an empty version string.
// Rows use it through lifeOf, as the flag cannot be made without these arguments here.
ThresholdBoolData errorThreshold()
{
    return ThresholdBoolData("fail_on_erasure_errors", ErasureData::errorThresholdRestrictions(), QString());
}

// Builds a fail_on_timeout flag with the timeout restrictions and "4.6.0" as its third argument.
ThresholdBoolData timeoutThreshold()
{
    return ThresholdBoolData("fail_on_timeout", ErasureData::timeoutRestrictions(), QStringLiteral("4.6.0"));
}

// Reading does not clamp plain numbers: a max of 0 and a verification of 0 are written as read,
// and "abc" reads as 0. Thresholds are repaired instead. 4294967295 becomes the signed limit
// 2147483647, 0 becomes 1, 5000 errors become 1000 and 9000 hours become 8760. A flag that is off
// writes its minimum whatever threshold it held. Only enforced_standard and fallback_nist_standard
// survive the rule rebuild, keeping their enabled state but getting back their own standard_id,
// target and fallback_id. The duplicate fallback rule ends disabled, the state of the later entry.
// With key="item", the item carries no name and the rule-tagged element is skipped, so the
// defaults return.
const Fragment erasureFragments[] = {
    {"ErasureData: empty element gets the defaults and the two built-in rules", lifeOf<ErasureData>(), "4.10.0",
     "<erasure/>", erasureWith(), erasureGatedDefaults},
    {"ErasureData: every child set away from its default is written back unchanged",
     lifeOf<ErasureData>(),
     "4.10.0",
     fullErasure,
     fullErasure,
     {"  <max_simultaneous_erasures>12</max_simultaneous_erasures>\n",
      "  <action_if_not_possible>interrupt</action_if_not_possible>\n", "  <use_write_same>false</use_write_same>\n"}},
    {"ErasureData: children in any order, unknown ones skipped",
     lifeOf<ErasureData>(),
     "4.10.0",
     "<erasure><use_write_same>no</use_write_same><unknown><verification>9</verification></unknown>"
     "<remove_hidden_areas>true</remove_hidden_areas></erasure>",
     erasureWith({{"use_write_same", "  <use_write_same>false</use_write_same>\n"},
                  {"verification", "  <verification>9</verification>\n"},
                  {"remove_hidden_areas", "  <remove_hidden_areas>true</remove_hidden_areas>\n"}}),
     {maxSimultaneousLine, actionLine, "  <use_write_same>false</use_write_same>\n"}},
    {"ErasureData: numbers are stored unclamped; text that is no number reads as 0",
     lifeOf<ErasureData>(),
     "4.10.0",
     "<erasure><max_simultaneous_erasures>abc</max_simultaneous_erasures><verification>0</verification></erasure>",
     erasureWith({{"max_simultaneous_erasures", "  <max_simultaneous_erasures>0</max_simultaneous_erasures>\n"},
                  {"verification", "  <verification>0</verification>\n"}}),
     {"  <max_simultaneous_erasures>0</max_simultaneous_erasures>\n", actionLine, writeSameLine}},
    {"ErasureData: thresholds are repaired and off flags write their minimum", lifeOf<ErasureData>(), "4.10.0",
     "<erasure><remapped threshold=\"4294967295\">true</remapped>"
     "<fail_on_erasure_errors threshold=\"0\">true</fail_on_erasure_errors>"
     "<fail_on_read_errors threshold=\"5000\">true</fail_on_read_errors>"
     "<fail_on_low_erasure_speed threshold=\"500\">false</fail_on_low_erasure_speed>"
     "<fail_on_timeout threshold=\"9000\">true</fail_on_timeout></erasure>",
     erasureWith(
         {{"remapped", "  <remapped mandatory=\"false\" threshold=\"2147483647\">true</remapped>\n"},
          {"fail_on_erasure_errors", "  <fail_on_erasure_errors threshold=\"1\">true</fail_on_erasure_errors>\n"},
          {"fail_on_read_errors", "  <fail_on_read_errors threshold=\"1000\">true</fail_on_read_errors>\n"},
          {"fail_on_timeout", "  <fail_on_timeout threshold=\"8760\">true</fail_on_timeout>\n"}}),
     erasureGatedDefaults},
    {"ErasureData: loaded rules are rebuilt, keeping only the two known rules' state", lifeOf<ErasureData>(), "4.10.0",
     "<erasure><enforced_rules type=\"array\" key=\"rule\">"
     "<rule enabled=\"true\" name=\"enforced_standard\" standard_id=\"other\" target=\"hdd\" extra=\"1\"/>"
     "<rule enabled=\"true\" name=\"made_up\" standard_id=\"x\"/>"
     "<rule enabled=\"true\"/>"
     "<rule enabled=\"true\" name=\"fallback_nist_standard\"/>"
     "<rule enabled=\"false\" name=\"fallback_nist_standard\"/>"
     "</enforced_rules></erasure>",
     erasureWith({{"enforced_rules", "  <enforced_rules type=\"array\" key=\"rule\">\n"
                                     "    <rule enabled=\"true\" name=\"enforced_standard\" standard_id=\"km_ssd\""
                                     " target=\"ssd\"/>\n"
                                     "    <rule enabled=\"false\" name=\"fallback_nist_standard\""
                                     " standard_id=\"nist_purge\" fallback_id=\"nist_clear\"/>\n"
                                     "  </enforced_rules>\n"}}),
     erasureGatedDefaults},
    {"ErasureData: rules listed under another item tag are unnamed and dropped", lifeOf<ErasureData>(), "4.10.0",
     "<erasure><enforced_rules type=\"array\" key=\"item\">"
     "<item enabled=\"true\" name=\"enforced_standard\"/><rule enabled=\"true\" name=\"enforced_standard\"/>"
     "</enforced_rules></erasure>",
     erasureWith(), erasureGatedDefaults},

    {"DriveSelfTestData: short that runs is 1",
     lifeOf<DriveSelfTestData>(),
     "4.10.0",
     "<drive_self_test type=\"short\">true</drive_self_test>",
     "\n<drive_self_test type=\"short\">true</drive_self_test>\n",
     {}},
    {"DriveSelfTestData: a test that does not run is 0 whatever its name",
     lifeOf<DriveSelfTestData>(),
     "4.10.0",
     "<drive_self_test type=\"extended\">false</drive_self_test>",
     "\n<drive_self_test type=\"short\">false</drive_self_test>\n",
     {}},
    {"DriveSelfTestData: extended is kept",
     lifeOf<DriveSelfTestData>(),
     "4.10.0",
     "<drive_self_test type=\"extended\">true</drive_self_test>",
     "\n<drive_self_test type=\"extended\">true</drive_self_test>\n",
     {}},
    {"DriveSelfTestData: conveyance is kept",
     lifeOf<DriveSelfTestData>(),
     "4.10.0",
     "<drive_self_test type=\"conveyance\">true</drive_self_test>",
     "\n<drive_self_test type=\"conveyance\">true</drive_self_test>\n",
     {}},
    {"DriveSelfTestData: an unknown name that runs is short",
     lifeOf<DriveSelfTestData>(),
     "4.10.0",
     "<drive_self_test type=\"Extended\">true</drive_self_test>",
     "\n<drive_self_test type=\"short\">true</drive_self_test>\n",
     {}},

    {"ThresholdBoolData: threshold 0 becomes the minimum 1",
     lifeOf<ThresholdBoolData>(errorThreshold),
     "4.10.0",
     "<fail_on_erasure_errors threshold=\"0\">true</fail_on_erasure_errors>",
     "\n<fail_on_erasure_errors threshold=\"1\">true</fail_on_erasure_errors>\n",
     {}},
    {"ThresholdBoolData: 5000 errors become 1000",
     lifeOf<ThresholdBoolData>(errorThreshold),
     "4.10.0",
     "<fail_on_erasure_errors threshold=\"5000\">true</fail_on_erasure_errors>",
     "\n<fail_on_erasure_errors threshold=\"1000\">true</fail_on_erasure_errors>\n",
     {}},
    {"ThresholdBoolData: a timeout of 9000 hours becomes 8760",
     lifeOf<ThresholdBoolData>(timeoutThreshold),
     "4.10.0",
     "<fail_on_timeout threshold=\"9000\">true</fail_on_timeout>",
     "\n<fail_on_timeout threshold=\"8760\">true</fail_on_timeout>\n",
     {}},
    {"ThresholdBoolData: a flag that is off writes the minimum",
     lifeOf<ThresholdBoolData>(errorThreshold),
     "4.10.0",
     "<fail_on_erasure_errors threshold=\"500\">false</fail_on_erasure_errors>",
     "\n<fail_on_erasure_errors threshold=\"1\">false</fail_on_erasure_errors>\n",
     {}},
    {"ThresholdBoolData: a threshold that is no number is the minimum",
     lifeOf<ThresholdBoolData>(errorThreshold),
     "4.10.0",
     "<fail_on_erasure_errors threshold=\"-3\">true</fail_on_erasure_errors>",
     "\n<fail_on_erasure_errors threshold=\"1\">true</fail_on_erasure_errors>\n",
     {}},
    {"ThresholdBoolData: only \"true\" switches it on",
     lifeOf<ThresholdBoolData>(errorThreshold),
     "4.10.0",
     "<fail_on_erasure_errors threshold=\"9\">TRUE</fail_on_erasure_errors>",
     "\n<fail_on_erasure_errors threshold=\"1\">false</fail_on_erasure_errors>\n",
     {}},

    {"ErasureRemappingData: the signed limit and mandatory first",
     lifeOf<ErasureRemappingData>(),
     "4.10.0",
     "<remapped threshold=\"4294967295\" mandatory=\"true\">true</remapped>",
     "\n<remapped mandatory=\"true\" threshold=\"2147483647\">true</remapped>\n",
     {}},
    {"ErasureRemappingData: off writes threshold 0",
     lifeOf<ErasureRemappingData>(),
     "4.10.0",
     "<remapped threshold=\"500\" mandatory=\"yes\">false</remapped>",
     "\n<remapped mandatory=\"false\" threshold=\"0\">false</remapped>\n",
     {}},

    {"ErasureRule: own attributes first, the others by name",
     lifeOf<ErasureRule>(),
     "4.10.0",
     "<rule zeta=\"1\" standard_id=\"s\" alpha=\"ü\" name=\"n\" enabled=\"true\"/>",
     "\n<rule enabled=\"true\" name=\"n\" standard_id=\"s\" alpha=\"ü\" zeta=\"1\"/>\n",
     {}},
    {"ErasureRule: missing attributes are empty and off",
     lifeOf<ErasureRule>(),
     "4.10.0",
     "<rule enabled=\"TRUE\"/>",
     "\n<rule enabled=\"false\" name=\"\" standard_id=\"\"/>\n",
     {}},
};

// Runs every erasure row through the shared parameterised fixture.
INSTANTIATE_TEST_SUITE_P(Erasure, SectionFragments, ::testing::ValuesIn(erasureFragments));

TEST(ErasureDefaults, UntouchedSectionHasNoRulesUntilItsFixUp)
{
    ErasureData erasure;
    erasure.setVersion(parseXmlVersion("4.10.0"));
    const std::string emptyRules = "  <enforced_rules type=\"array\" key=\"rule\"/>\n";
    // Without fixUp the section has no rules, so only the enforced_rules line differs from the
    // default text.
    EXPECT_EQ(written(erasure), erasureWith({{"enforced_rules", emptyRules}}));
}

// setVersion reaches only the low-speed and timeout flags. The error flag and the remapping stay
// at a null version, which the isNull checks pin down.
TEST(ErasureVersions, LowSpeedAndTimeoutTakeTheDocumentVersionTheOthersDoNot)
{
    ErasureData erasure;
    const QVersionNumber version = parseXmlVersion("4.6.0");
    erasure.setVersion(version);
    EXPECT_EQ(erasure.failOnLowErasureSpeed.documentVersion(), version);
    EXPECT_EQ(erasure.failOnTimeout.documentVersion(), version);
    EXPECT_TRUE(erasure.failOnErasureErrors.documentVersion().isNull());
    EXPECT_TRUE(erasure.remapped.documentVersion().isNull());
}

TEST(DriveSelfTest, ValueWithoutANameIsWrittenAsUnknownThatRuns)
{
    DriveSelfTestData selfTest;
    // type holds both whether the test runs and which kind it is. 7 has no name and is written
    // "Unknown" with true, and 1 is written "short" with true.
    selfTest.type = 7;
    EXPECT_EQ(written(selfTest), "\n<drive_self_test type=\"Unknown\">true</drive_self_test>\n");
    selfTest.type = 1;
    EXPECT_EQ(written(selfTest), "\n<drive_self_test type=\"short\">true</drive_self_test>\n");
}

// Both flags are off by default, so the threshold of 500 is written as the minimum. After a round
// trip it reads back as 1 for read errors and as 0 for the remapping, and the 500 is lost.
TEST(ThresholdFlags, WrittenOffThresholdReadsBackAsTheMinimum)
{
    ErasureData erasure;
    erasure.failOnReadErrors.threshold = 500;
    erasure.remapped.threshold = 500;
    ErasureData copy;
    testxml::ReaderAtRoot root(QByteArray::fromStdString(written(erasure)));
    copy.read(root.reader);
    EXPECT_EQ(copy.failOnReadErrors.threshold, 1u);
    EXPECT_EQ(copy.remapped.threshold, 0u);
}

// The flag starts false. The first "true" changes it, the repeated "true" does not, and "false"
// changes it back, giving 2 calls.
TEST(ThresholdFlags, ReadingTellsTheFlagsListenersOnlyOnAChange)
{
    ThresholdBoolData flag = errorThreshold();
    int calls = 0;
    flag.value.addListener([&calls] { ++calls; });
    for (const char *xml : {"<fail_on_erasure_errors>true</fail_on_erasure_errors>",
                            "<fail_on_erasure_errors>true</fail_on_erasure_errors>",
                            "<fail_on_erasure_errors>false</fail_on_erasure_errors>"}) {
        testxml::ReaderAtRoot root(xml);
        flag.read(root.reader);
    }
    EXPECT_EQ(calls, 2);
}

// A row of limit, starting value and value expected after setMaxMaxSimultaneousErasures.
struct LimitCase
{
    std::uint32_t limit;
    std::uint32_t value;
    std::uint32_t expected;
};

class SimultaneousErasureLimit : public ::testing::TestWithParam<LimitCase>
{};

// The limit is stored as given, and the value is clamped against it.
TEST_P(SimultaneousErasureLimit, ClampsIntoOneToTheLimit)
{
    ErasureData erasure;
    erasure.maxSimultaneousErasures = GetParam().value;
    erasure.setMaxMaxSimultaneousErasures(GetParam().limit);
    EXPECT_EQ(erasure.maxMaxSimultaneousErasures, GetParam().limit);
    EXPECT_EQ(erasure.maxSimultaneousErasures, GetParam().expected);
}

// With limit 256, 0 becomes 1 and 300 becomes 256. With limit 0, a value of 0 stays 0 while 5
// becomes 1.
INSTANTIATE_TEST_SUITE_P(Table, SimultaneousErasureLimit,
                         ::testing::Values(LimitCase{256, 8, 8}, LimitCase{256, 0, 1}, LimitCase{256, 300, 256},
                                           LimitCase{0, 0, 0}, LimitCase{0, 5, 1}, LimitCase{4, 4, 4}));

// A row of the new minimum, the starting value, the value expected after setMinVerification, and
// the expected bounds of verificationRestrictions.
struct VerificationCase
{
    std::uint32_t minimum;
    std::uint32_t value;
    std::uint32_t expected;
    std::uint32_t rangeMinimum;
    std::uint32_t rangeMaximum;
};

class VerificationMinimum : public ::testing::TestWithParam<VerificationCase>
{};

TEST_P(VerificationMinimum, ClampsIntoTheMinimumAndOneHundred)
{
    const VerificationCase &c = GetParam();
    ErasureData erasure;
    erasure.verification = c.value;
    erasure.setMinVerification(c.minimum);
    EXPECT_EQ(erasure.verification, c.expected);
    EXPECT_EQ(erasure.verificationRestrictions().minimum, c.rangeMinimum);
    EXPECT_EQ(erasure.verificationRestrictions().maximum, c.rangeMaximum);
}

// A minimum up to 100 gives the range minimum to 100. For example, minimum 5 with value 101 gives
// 100. A minimum of 150 gives the range 100 to 150, so 50 becomes 100 and 200 becomes 150.
INSTANTIATE_TEST_SUITE_P(Table, VerificationMinimum,
                         ::testing::Values(VerificationCase{10, 0, 10, 10, 100}, VerificationCase{10, 40, 40, 10, 100},
                                           VerificationCase{5, 101, 100, 5, 100},
                                           VerificationCase{150, 50, 100, 100, 150},
                                           VerificationCase{150, 200, 150, 100, 150},
                                           VerificationCase{1, 0, 1, 1, 100}));

// Setting the minimum to 1 notifies nobody, so 1 is already its value. The clamp still runs,
// raising verification from 0 to 1.
TEST(VerificationMinimum, UnchangedMinimumTellsNobodyButStillClamps)
{
    ErasureData erasure;
    int calls = 0;
    erasure.minVerification.addListener([&calls] { ++calls; });
    erasure.verification = 0;
    erasure.setMinVerification(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(erasure.verification, 1u);
    // A real change notifies once and raises verification to the new minimum of 20.
    erasure.setMinVerification(20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(erasure.verification, 20u);
}

// The first list has no key attribute and adds nothing, not even its enforced_standard rule. The
// next two lists are appended in document order. Their unknown names survive because read does not
// rebuild the list; only fixUp does.
TEST(ErasureRuleList, ListWithoutKeyContributesNothingAndReadingAppends)
{
    ErasureData erasure;
    testxml::ReaderAtRoot root("<erasure><enforced_rules type=\"array\"><rule name=\"enforced_standard\"/>"
                               "</enforced_rules><enforced_rules type=\"array\" key=\"rule\"><rule name=\"a\"/>"
                               "</enforced_rules><enforced_rules type=\"array\" key=\"rule\"><rule name=\"b\"/>"
                               "</enforced_rules></erasure>");
    erasure.read(root.reader);
    ASSERT_EQ(erasure.enforcedRules.size(), 2u);
    EXPECT_EQ(erasure.enforcedRules[0].ruleName, "a");
    EXPECT_EQ(erasure.enforcedRules[1].ruleName, "b");
}

TEST(ErasureRuleList, RebuildKeepsTheEditorsListenersOnTheKnownRules)
{
    ErasureData erasure;
    erasure.fixUp();
    std::vector<std::string> calls;
    erasure.enforcedRules[0].enabled.addListener([&calls] { calls.push_back("enforced"); });
    erasure.enforcedRules[1].allowEditing.addListener([&calls] { calls.push_back("editing"); });
    erasure.enforcedRules[0].enabled.set(true);

    // The second fixUp keeps the rule objects and their state. The listener on rule 0 still fires
    // on the set that follows.
    erasure.fixUp();
    ASSERT_EQ(erasure.enforcedRules.size(), 2u);
    EXPECT_TRUE(erasure.enforcedRules[0].enabled.get());
    EXPECT_EQ(calls, std::vector<std::string>{"enforced"}); // the rebuild itself tells nobody
    erasure.enforcedRules[0].enabled.set(false);
    // The editing flag starts afresh: the document's rules set it again.
    erasure.enforcedRules[1].allowEditing.set(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"enforced", "enforced"}));
}

} // namespace
