/*
 * Exercises HardwareTestsData, the top-level hardware test list. An empty or sparse section is
 * completed with the tests its document version knows, and single test lines keep or correct their
 * parameters. Unknown and repeated keys are kept in the key list, while only known ones are
 * written, and disabling reaches the network test. The string builders reproduce the writer's
 * layout, so whole sections or single lines can be compared as text. Where a case depends on the
 * version, it is set before fixUp, since both completion and the battery test's auto flag follow
 * it.
 */
#include "HardwareTestsData.h"
#include "SectionXml.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvik::image_preferences;
using testsections::inDocumentOrder;
using testsections::readInto;
using testsections::VersionedFragment;
using testsections::VersionedFragments;

namespace {

// One written test line with all three flags false. Extra attributes, when given, start with a
// space and go after auto.
std::string test(const std::string &key, const std::string &attributes = {})
{
    return "  <test enabled=\"false\" mandatory=\"false\" auto=\"false\"" + attributes + ">" + key + "</test>\n";
}

// The battery line with its default threshold of 60. auto is true for documents before 4.8.0 and
// false from that version on.
std::string batteryTest(bool automatic)
{
    return std::string("  <test enabled=\"false\" mandatory=\"false\" auto=\"") + (automatic ? "true" : "false")
           + "\" threshold=\"60\">battery</test>\n";
}

// Default lines of the tests that carry parameters, as a fresh section writes them: discharge at
// 50 for 600 seconds, keyboard with an empty layout, memory with 0 passes.
const std::string dischargeTest = test("battery_discharge", " threshold=\"50\" duration=\"600\"");
const std::string keyboardTest = test("keyboard", " formfactor=\"\" language=\"\"");
const std::string memoryTest = test("memory", " passes=\"0\"");

std::string section(const std::vector<std::string> &tests)
{
    // The section starts off disabled and writes the type and key attributes, like the Chromebook
    // list.
    std::string xml = "\n<hardware_tests type=\"array\" key=\"test\" enabled=\"false\">\n";
    for (const std::string &line : tests)
        xml += line;
    return xml + "</hardware_tests>\n";
}

// A section that had no tests, as the product of the given version gets it.
std::string completedBefore470(bool batteryAutomatic)
{
    // Thirteen tests: battery, discharge, keyboard and memory, then the plain tests in
    // alphabetical order, then the two tests with sub-test letters.
    return section({batteryTest(batteryAutomatic), dischargeTest, keyboardTest, memoryTest, test("cpu"),
                    test("display"), test("motherboard"), test("pointing_devices"), test("sound"), test("webcam"),
                    test("wifi"), test("optical_devices", " tests=\"\""), test("usb_ports", " tests=\"\"")});
}

std::string completedFrom470(bool batteryAutomatic)
{
    // Nineteen tests. The five plain tests added by 4.7.0 (bios_logo, microphone, sim_presence,
    // speaker, touchscreen) fall into their alphabetical places, and network with empty targets
    // comes last.
    return section({batteryTest(batteryAutomatic), dischargeTest, keyboardTest, memoryTest, test("bios_logo"),
                    test("cpu"), test("display"), test("microphone"), test("motherboard"), test("pointing_devices"),
                    test("sim_presence"), test("sound"), test("speaker"), test("touchscreen"), test("webcam"),
                    test("wifi"), test("optical_devices", " tests=\"\""), test("usb_ports", " tests=\"\""),
                    test("network", " targets=\"\"")});
}

const VersionedFragment completionFragments[] = {
    {"an empty section at 4.2.0 gets the tests that product knows", inDocumentOrder<HardwareTestsData>(), "4.2.0",
     "<hardware_tests/>", completedBefore470(true)},
    {"an empty section at 4.7.0 gets every test, the new ones in their places", inDocumentOrder<HardwareTestsData>(),
     "4.7.0", "<hardware_tests/>", completedFrom470(true)},
    {"from 4.8.0 the battery test needs an operator", inDocumentOrder<HardwareTestsData>(), "4.8.0",
     "<hardware_tests/>", completedFrom470(false)},
    {"3.2.0 knows no discharge test", inDocumentOrder<HardwareTestsData>(), "3.2.0",
     "<hardware_tests enabled=\"true\"><test enabled=\"true\" threshold=\"30\" duration=\"1200\">battery_discharge"
     "</test><test enabled=\"true\" auto=\"true\" targets=\"10.0.0.1\">network</test><test>bios_logo</test>"
     "</hardware_tests>",
     "\n<hardware_tests type=\"array\" key=\"test\" enabled=\"true\">\n" + batteryTest(true) + keyboardTest + memoryTest
         + test("cpu") + test("display") + test("motherboard") + test("pointing_devices") + test("sound")
         + test("webcam") + test("wifi") + test("optical_devices", " tests=\"\"") + test("usb_ports", " tests=\"\"")
         + "</hardware_tests>\n"},
};

INSTANTIATE_TEST_SUITE_P(HardwareTestsCompletion, VersionedFragments, ::testing::ValuesIn(completionFragments));

// Wraps test elements in a bare hardware_tests element, without the attributes the writer adds.
std::string withTest(const std::string &test)
{
    return "<hardware_tests>" + test + "</hardware_tests>";
}

// The document's own tests come first; only the line of interest is compared.
std::string firstTest(const std::string &xml)
{
    const auto start = xml.find("  <test");
    return xml.substr(start, xml.find('\n', start) + 1 - start);
}

// label names the row in test output; version is the document's version.
struct TestLineCase
{
    const char *label;
    const char *version;
    std::string input;
    std::string written;
};

// Lets GoogleTest name a failing row by its label instead of printing the struct's bytes.
void PrintTo(const TestLineCase &c, std::ostream *out)
{
    *out << c.label;
}

class HardwareTestLines : public ::testing::TestWithParam<TestLineCase>
{};

TEST_P(HardwareTestLines, KeepTheirParametersThroughTheDocument)
{
    const TestLineCase &c = GetParam();
    const std::string xml = inDocumentOrder<HardwareTestsData>()(c.version, withTest(c.input));
    // On failure the whole written section is shown, so it is clear where the line went.
    EXPECT_EQ(firstTest(xml), c.written) << xml;
}

// network keeps its targets. Memory passes of 150 become 1 while enabled, and 7 become 0 while
// off. 3599 discharge seconds become 3540, whole minutes. Before 4.8.0 battery is written auto
// even when the input says false, and its threshold of 250 is clamped to 100. The keyboard keeps
// formfactor and language.
INSTANTIATE_TEST_SUITE_P(
    Table, HardwareTestLines,
    ::testing::Values(
        TestLineCase{"the network test keeps its targets", "4.7.0",
                     "<test enabled=\"true\" mandatory=\"true\" targets=\"10.0.0.1 mc.lab\">network</test>",
                     "  <test enabled=\"true\" mandatory=\"true\" auto=\"false\" targets=\"10.0.0.1 mc.lab\">"
                     "network</test>\n"},
        TestLineCase{"the memory test running 150 passes runs 1", "4.10",
                     "<test enabled=\"true\" passes=\"150\">memory</test>",
                     "  <test enabled=\"true\" mandatory=\"false\" auto=\"false\" passes=\"1\">memory</test>\n"},
        TestLineCase{"the memory test switched off runs no pass", "4.10",
                     "<test enabled=\"false\" passes=\"7\">memory</test>", memoryTest},
        TestLineCase{"the discharge test of 3599 seconds lasts 59 minutes", "4.10",
                     "<test duration=\"3599\">battery_discharge</test>",
                     test("battery_discharge", " threshold=\"50\" duration=\"3540\"")},
        TestLineCase{"the battery test is automatic whatever it says before 4.8.0", "4.7.0",
                     "<test auto=\"false\" threshold=\"250\">battery</test>",
                     "  <test enabled=\"false\" mandatory=\"false\" auto=\"true\" threshold=\"100\">battery</test>\n"},
        TestLineCase{"the keyboard test keeps its layout", "4.10",
                     "<test enabled=\"true\" formfactor=\"laptop\" language=\"de\">keyboard</test>",
                     "  <test enabled=\"true\" mandatory=\"false\" auto=\"false\" formfactor=\"laptop\" "
                     "language=\"de\">keyboard</test>\n"}));

// Reading keeps every key in document order, foo and the duplicates included. For cpu, held in the
// tests map, the first record wins, so it stays enabled. For memory, a member, the later passes
// value of 5 wins.
TEST(HardwareTestsData, KeepsUnknownAndRepeatedTestsInOrderAndWritesOnlyKnownOnes)
{
    HardwareTestsData tests;
    readInto(tests, withTest("<test enabled=\"true\">foo</test><test enabled=\"true\">cpu</test>"
                             "<test enabled=\"false\">cpu</test><test passes=\"3\" enabled=\"true\">memory</test>"
                             "<test passes=\"5\" enabled=\"true\">memory</test>"));
    tests.setVersion(parseXmlVersion("4.10"));
    tests.fixUp();
    // Only the first five keys are compared, because fixUp appends the completed tests after them.
    EXPECT_EQ(std::vector<std::string>(tests.testKeys.begin(), tests.testKeys.begin() + 5),
              (std::vector<std::string>{"foo", "cpu", "cpu", "memory", "memory"}));
    // The first record of a tabled test wins, the last one of a member.
    EXPECT_TRUE(tests.tests.at("cpu").enabled.get());
    EXPECT_EQ(tests.memory.passes, 5u);
    const std::string xml = testsections::written(tests);
    // foo belongs to no table and no member, so it is never written.
    EXPECT_EQ(xml.find(">foo<"), std::string::npos);
    const std::string cpu = "<test enabled=\"true\" mandatory=\"false\" auto=\"false\">cpu</test>\n";
    // Both cpu keys write the first record, back to back: the second line follows the first one's
    // newline and two-space indent.
    EXPECT_NE(xml.find(cpu + "  " + cpu), std::string::npos) << xml;
}

TEST(HardwareTestsData, TestWithoutItsRecordIsSkippedWhenWritten)
{
    HardwareTestsData tests;
    tests.setVersion(parseXmlVersion("4.10"));
    // fixUp completes the list first, so the records removed below leave their keys behind without
    // records.
    tests.fixUp();
    // A list edited from outside may name a tabled test whose record is gone;
    // the save must go on without it.
    tests.tests.erase("cpu");
    tests.exTests.erase("usb_ports");
    std::string xml;
    // Writing must not throw. The keys without records are skipped, and other tests such as
    // display are still written.
    ASSERT_NO_THROW(xml = testsections::written(tests));
    EXPECT_EQ(xml.find(">cpu<"), std::string::npos);
    EXPECT_EQ(xml.find(">usb_ports<"), std::string::npos);
    EXPECT_NE(xml.find(">display<"), std::string::npos);
    // Writing leaves the key list untouched, so cpu is still listed exactly once.
    EXPECT_EQ(std::count(tests.testKeys.begin(), tests.testKeys.end(), "cpu"), 1);
}

// network is mandatory and not automatic, so the first pass clears both its flags while the
// automatic cpu stays on. Once network is marked automatic it survives the pass, and
// disableAllTests then clears everything.
TEST(HardwareTestsData, DisablingReachesTheNetworkTest)
{
    HardwareTestsData tests;
    readInto(tests, withTest("<test enabled=\"true\" mandatory=\"true\">network</test>"
                             "<test enabled=\"true\" auto=\"true\">cpu</test>"));
    tests.fixUp();
    tests.disableNonAutomaticTests();
    EXPECT_FALSE(tests.network.enabled.get());
    EXPECT_FALSE(tests.network.mandatory.get());
    EXPECT_TRUE(tests.tests.at("cpu").enabled.get());
    tests.network.automatic = true;
    tests.network.enabled.set(true);
    tests.disableNonAutomaticTests();
    EXPECT_TRUE(tests.network.enabled.get());
    tests.disableAllTests();
    EXPECT_FALSE(tests.network.enabled.get());
    EXPECT_FALSE(tests.tests.at("cpu").enabled.get());
}

} // namespace
