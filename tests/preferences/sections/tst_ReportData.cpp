/*
 * Tests ReportData, the report section with its flags, extension list, UTC offset and nested
 * custom signature, through the shared SectionFragments read-then-write path and two direct tests.
 * Writing emits children in a fixed order and fills absent ones with defaults, which reportWith
 * rebuilds by tag. The cases also cover version gating of drive_life_estimation, exact-word
 * booleans, the extension list's key handling, the eight-bit limit on the selected extension, and
 * listeners that fire only when reading changes a flag.
 */
#include "ReportData.h"
#include "SectionFragments.h"

#include <gtest/gtest.h>

#include <map>

using namespace orvik::image_preferences;
using testsections::Fragment;
using testsections::lifeOf;
using testsections::SectionFragments;

namespace {

// The default drive life line, reused in the expected output and in the last field of many cases.
const std::string driveLifeLine = "  <drive_life_estimation>false</drive_life_estimation>\n";

// The written "report" at 4.6.0 or later: every child at its default except
// the ones given by tag.
std::string reportWith(const std::map<std::string, std::string> &changed = {})
{
    // Children in the order the writer emits them. A map entry replaces a child's line by tag, and
    // an empty replacement drops the child, as the 4.5.0 case does for drive_life_estimation.
    const std::vector<std::pair<std::string, std::string>> children = {
        {"per_drive", "  <per_drive>false</per_drive>\n"},
        {"auto_backup", "  <auto_backup>false</auto_backup>\n"},
        {"extensions", "  <extensions type=\"array\" key=\"extension\"/>\n"},
        {"utc_offset", "  <utc_offset>0</utc_offset>\n"},
        {"network_info", "  <network_info>false</network_info>\n"},
        {"custom_signature", "  <custom_signature>\n    <enabled>false</enabled>\n    <label></label>\n"
                             "  </custom_signature>\n"},
        {"drive_life_estimation", driveLifeLine},
    };
    std::string xml = "\n<report>\n";
    for (const auto &[tag, line] : children) {
        const auto found = changed.find(tag);
        xml += found == changed.end() ? line : found->second;
    }
    return xml + "</report>\n";
}

// Wraps extension items, each already indented four spaces, in the non-empty form of the list.
std::string extensions(const std::string &items)
{
    return "  <extensions type=\"array\" key=\"extension\">\n" + items + "  </extensions>\n";
}

// Every child differs from its default, and the label's escaped ampersand and angle brackets must
// come back escaped the same way.
const std::string fullReport = R"(
<report>
  <per_drive>true</per_drive>
  <auto_backup>true</auto_backup>
  <extensions type="array" key="extension">
    <extension>pdf</extension>
    <extension selected="true">xml</extension>
  </extensions>
  <utc_offset>-18000</utc_offset>
  <network_info>true</network_info>
  <custom_signature>
    <enabled>true</enabled>
    <label>Lab &amp; &lt;key&gt;</label>
  </custom_signature>
  <drive_life_estimation>true</drive_life_estimation>
</report>
)";

// Children in any order are written in the fixed order. drive_life_estimation is read at 4.5.0 but
// left out below 4.6.0. Extension items are taken by the list's key, so under key ext the
// extension child is skipped and the rest are written under the extension tag. Without a key
// nothing is kept. Of several selected items, only the last exact true counts. A non-numeric
// offset becomes 0, and 1 or True are not true.
const Fragment reportFragments[] = {
    {"ReportData: every child away from its default, written back in the product's order",
     lifeOf<ReportData>(),
     "4.10.0",
     fullReport,
     fullReport,
     {"  <drive_life_estimation>true</drive_life_estimation>\n"}},
    {"ReportData: children in any order come out in the product's order",
     lifeOf<ReportData>(),
     "4.6.0",
     "<report><custom_signature><label>k</label><enabled>true</enabled></custom_signature>"
     "<drive_life_estimation>true</drive_life_estimation><network_info>true</network_info>"
     "<utc_offset>3600</utc_offset><per_drive>true</per_drive></report>",
     reportWith({{"per_drive", "  <per_drive>true</per_drive>\n"},
                 {"utc_offset", "  <utc_offset>3600</utc_offset>\n"},
                 {"network_info", "  <network_info>true</network_info>\n"},
                 {"custom_signature", "  <custom_signature>\n    <enabled>true</enabled>\n    <label>k</label>\n"
                                      "  </custom_signature>\n"},
                 {"drive_life_estimation", "  <drive_life_estimation>true</drive_life_estimation>\n"}}),
     {"  <drive_life_estimation>true</drive_life_estimation>\n"}},
    {"ReportData: drive life estimation is read before 4.6.0 but not written",
     lifeOf<ReportData>(),
     "4.5.0",
     "<report><drive_life_estimation>true</drive_life_estimation></report>",
     reportWith({{"drive_life_estimation", ""}}),
     {}},
    {"ReportData: an extension list under another item tag is written with the product's",
     lifeOf<ReportData>(),
     "4.10.0",
     "<report><extensions type=\"list\" key=\"ext\"><ext selected=\"true\">pdf</ext><extension>no</extension>"
     "<ext>csv</ext></extensions></report>",
     reportWith({{"extensions", extensions("    <extension selected=\"true\">pdf</extension>\n"
                                           "    <extension>csv</extension>\n")}}),
     {driveLifeLine}},
    {"ReportData: an extension list without a key holds nothing",
     lifeOf<ReportData>(),
     "4.10.0",
     "<report><extensions type=\"array\"><extension>pdf</extension></extensions></report>",
     reportWith(),
     {driveLifeLine}},
    {"ReportData: of two selected extensions the later one counts",
     lifeOf<ReportData>(),
     "4.10.0",
     "<report><extensions type=\"array\" key=\"extension\"><extension selected=\"true\">a</extension>"
     "<extension selected=\"TRUE\">b</extension><extension selected=\"true\">c</extension>"
     "<extension selected=\"1\">d</extension></extensions></report>",
     reportWith({{"extensions", extensions("    <extension>a</extension>\n    <extension>b</extension>\n"
                                           "    <extension selected=\"true\">c</extension>\n"
                                           "    <extension>d</extension>\n")}}),
     {driveLifeLine}},
    {"ReportData: a UTC offset that is no number is 0",
     lifeOf<ReportData>(),
     "4.10.0",
     "<report><utc_offset>abc</utc_offset><per_drive>1</per_drive><auto_backup>True</auto_backup></report>",
     reportWith(),
     {driveLifeLine}},
    {"ReportData: the westernmost UTC offset",
     lifeOf<ReportData>(),
     "4.10.0",
     "<report><utc_offset>-43200</utc_offset></report>",
     reportWith({{"utc_offset", "  <utc_offset>-43200</utc_offset>\n"}}),
     {driveLifeLine}},

    {"CustomSignatureData: written also for 3.2.0, when its minimum is 3.4.0",
     lifeOf<CustomSignatureData>(),
     "3.2.0",
     "<custom_signature><enabled>true</enabled><label>Prüfstelle</label></custom_signature>",
     "\n<custom_signature>\n  <enabled>true</enabled>\n  <label>Prüfstelle</label>\n</custom_signature>\n",
     {}},
    {"CustomSignatureData: only the exact word enables it",
     lifeOf<CustomSignatureData>(),
     "4.10.0",
     "<custom_signature><enabled>yes</enabled></custom_signature>",
     "\n<custom_signature>\n  <enabled>false</enabled>\n  <label></label>\n</custom_signature>\n",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Report, SectionFragments, ::testing::ValuesIn(reportFragments));

// Item 260 is marked selected, but an index past 255 cannot fit the eight-bit selection, so all
// 300 items are kept and nothing is selected.
TEST(ReportExtensions, SelectionBeyondWhatEightBitsHoldIsIgnored)
{
    std::string items;
    for (int i = 0; i < 300; ++i)
        items += i == 260 ? "<extension selected=\"true\">x</extension>" : "<extension>e</extension>";
    ReportData report;
    testxml::ReaderAtRoot root(QByteArray::fromStdString("<report><extensions type=\"array\" key=\"extension\">" + items
                                                         + "</extensions></report>"));
    report.read(root.reader);
    EXPECT_EQ(report.extensions.items.size(), 300u);
    EXPECT_FALSE(report.extensions.selected.has_value());
}

// Listeners are attached before reading: per_drive changes from its default false to true and
// notifies once, while drive_life_estimation stays false and does not notify.
TEST(ReportReading, ObservedFlagsNotifyOnlyOnAChange)
{
    ReportData report;
    int perDrive = 0;
    int driveLife = 0;
    report.perDrive.addListener([&] { ++perDrive; });
    report.driveLifeEstimation.addListener([&] { ++driveLife; });
    testxml::ReaderAtRoot root("<report><per_drive>true</per_drive><drive_life_estimation>false"
                               "</drive_life_estimation></report>");
    report.read(root.reader);
    EXPECT_EQ(perDrive, 1);
    EXPECT_EQ(driveLife, 0);
}

} // namespace
