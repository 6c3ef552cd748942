// CrossSettingRules: the rules between settings of different sections, their
// pass over a document and the listeners a parsed document wires.
#include "DocumentTestUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using namespace orvik::image_preferences;
using orvik::ImagePreferences;
using testdocument::parse;
using testdocument::toXml;

namespace {

// Builds a whole document: a kelmora element that carries the version, then the configuration that
// wraps body. The rule effects that the tests check are already present in the result of parse.
std::unique_ptr<ImagePreferences> documentWith(const std::string &version, const std::string &body)
{
    return parse("<root><kelmora type=\"orvik-preferences\" version=\"" + version + "\"/><configuration>" + body
                 + "</configuration></root>");
}

// Writes the four process types in a fixed order and marks only the one named selected. A name
// that is not in the list selects none.
std::string processes(const std::string &selected)
{
    std::string xml = "<processes type=\"array\" key=\"process\">";
    for (const char *name : {"workflow", "auto", "semi", "manual"})
        xml += std::string("<process") + (name == selected ? " selected=\"true\">" : ">") + name + "</process>";
    return xml + "</processes>";
}

// The control type given is placed inside settings, gui and erasure_console as the element's text.
std::string console(const std::string &controlType)
{
    return "<settings><gui><erasure_console>" + controlType + "</erasure_console></gui></settings>";
}

// Any extra report elements, such as auto_backup, are placed after per_drive inside the same
// report element.
std::string report(bool perDrive, const std::string &more = {})
{
    return std::string("<report><per_drive>") + (perDrive ? "true" : "false") + "</per_drive>" + more + "</report>";
}

// The table cases show a per-drive report kept only when this passthrough is present alongside it.
const std::string passthrough = "<raid><enable_passthrough>true</enable_passthrough></raid>";

// The attribute order is selected, enabled, id, name, which matches the written form that the
// sorting cases search for.
std::string standard(const std::string &id, const std::string &name, bool enabled, bool selected = false)
{
    return std::string("<standard") + (selected ? " selected=\"true\"" : "") + " enabled=\""
           + (enabled ? "true" : "false") + "\" id=\"" + id + "\" name=\"" + name + "\"/>";
}

std::string erasureStandards(const std::string &items)
{
    return "<erasure_standards type=\"array\" key=\"standard\">" + items + "</erasure_standards>";
}

// The two rules appear in this order, so the tests reach enforced_standard as enforcedRules[0] and
// fallback_nist_standard as enforcedRules[1].
const std::string bothRules = "<erasure><enforced_rules type=\"array\" key=\"rule\">"
                              "<rule enabled=\"true\" name=\"enforced_standard\"/>"
                              "<rule enabled=\"true\" name=\"fallback_nist_standard\"/></enforced_rules></erasure>";

// A single input custom field named cf, with its mandatory and per_drive attributes set as given.
std::string customField(bool mandatory, bool perDrive)
{
    return std::string("<custom_fields type=\"array\" key=\"custom_field\"><custom_field type=\"input\" mandatory=\"")
           + (mandatory ? "true" : "false") + "\" per_drive=\"" + (perDrive ? "true" : "false")
           + "\"><name>cf</name><title>Site</title><value>HQ</value></custom_field></custom_fields>";
}

// Sets only shutdown's after_erasure and restart's after_successful_erasure. The written form
// below adds the two flags that were not given, as false.
const std::string terminationFlags =
    "<system_shutdown><after_erasure>true</after_erasure></system_shutdown>"
    "<system_restart><after_successful_erasure>true</after_successful_erasure></system_restart>";
// This is how terminationFlags reads in the written document when the rules leave the flags alone;
// the indentation matches the writer's output.
const std::string terminationWritten =
    "<system_shutdown>\n      <after_erasure>true</after_erasure>\n"
    "      <after_successful_erasure>false</after_successful_erasure>\n    </system_shutdown>\n"
    "    <system_restart>\n      <after_erasure>false</after_erasure>\n"
    "      <after_successful_erasure>true</after_successful_erasure>";
// Every one of the four flags is false, which is the written form after the rules clear them.
const std::string terminationCleared =
    "<system_shutdown>\n      <after_erasure>false</after_erasure>\n"
    "      <after_successful_erasure>false</after_successful_erasure>\n    </system_shutdown>\n"
    "    <system_restart>\n      <after_erasure>false</after_erasure>\n"
    "      <after_successful_erasure>false</after_successful_erasure>";

// The hardware tests of a workflow: one test needs an operator, one does not.
const std::string operatorAndAutomaticTests =
    "<hardware_tests enabled=\"true\"><test enabled=\"true\" mandatory=\"true\">cpu</test>"
    "<test enabled=\"true\" auto=\"true\">display</test></hardware_tests>";

// A cross-setting rule shown on a small document: what the pass leaves of it
// in the written document, and where the rule changes only what is not written,
// the observable values.
struct RuleCase
{
    // The label is used both as the test's printed name and in failure messages.
    const char *label;
    // The version is placed in the kelmora element by documentWith.
    const char *version;
    // The configuration body the document is parsed from.
    std::string before;
    // Each string must appear verbatim, whitespace included, in the XML that toXml writes for the
    // parsed document.
    std::vector<std::string> after;
    // The default check does nothing, for cases where the written XML already shows the whole
    // effect.
    std::function<void(const ImagePreferences &)> check = [](const ImagePreferences &) {};
};

// Lets gtest print the case by its label instead of dumping the raw bytes of the struct.
void PrintTo(const RuleCase &c, std::ostream *out)
{
    *out << c.label;
}

class CrossSettingRulePass : public ::testing::TestWithParam<RuleCase>
{};

TEST_P(CrossSettingRulePass, LeavesTheDocumentConsistent)
{
    // Each case is parsed, written out, and searched for every expected fragment. A failure prints
    // the label, the missing fragment and the whole XML.
    const RuleCase &c = GetParam();
    auto document = documentWith(c.version, c.before);
    const std::string xml = toXml(*document);
    for (const std::string &part : c.after)
        EXPECT_NE(xml.find(part), std::string::npos) << c.label << ": " << part << "\n" << xml;
    c.check(*document);
}

// Returns the control types the document has restricted, as a set that can be compared directly.
std::set<ErasureControlType> restrictedControlTypes(const ImagePreferences &document)
{
    return document.settings.gui.erasureConsole.restrictedValues.get();
}

// Each case starts from a small body and lists what the pass must leave in the written output.
// Where a rule changes only values that are never written, such as restrictions or allowEditing,
// the check lambda tests those values instead.
const RuleCase ruleCases[] = {
    {"process types: a workflow before 3.5.0 becomes a manual process",
     "3.4.0",
     processes("workflow"),
     {"<process selected=\"true\">manual</process>"},
     [](const ImagePreferences &document) {
         // At 3.4.0 the workflow type is restricted, so the selection moves from workflow to
         // manual, which is the last of the four types.
         EXPECT_EQ(document.processTypeRestrictions.restrictedValues.get(), std::set<ProcessType>{PRT_WORKFLOW});
     }},
    {"process types: nothing is restricted from 3.5.0 on",
     "3.5.0",
     processes("workflow"),
     {"<process selected=\"true\">workflow</process>"},
     [](const ImagePreferences &document) {
         // From 3.5.0 on, the restriction set is empty and the workflow selection is kept.
         EXPECT_TRUE(document.processTypeRestrictions.restrictedValues.get().empty());
     }},
    {"process types: a job specification cannot drive a workflow",
     "4.10",
     processes("workflow") + console("jobspec"),
     {"<process selected=\"true\">manual</process>", "<erasure_console>local</erasure_console>"}},
    {"control types: from 4.0.0 a job specification falls back to the local console",
     "4.0.0",
     processes("manual") + console("jobspec"),
     {"<erasure_console>local</erasure_console>"}},
    {"control types: both consoles together need 4.1.0",
     "4.0.0",
     processes("manual") + console("combined"),
     {"<erasure_console>local</erasure_console>"},
     [](const ImagePreferences &document) {
         // At 4.0.0 both jobspec and combined are restricted, so a combined console falls back to
         // local.
         EXPECT_EQ(restrictedControlTypes(document), (std::set<ErasureControlType>{ECT_JOBSPEC, ECT_COMBINED}));
     }},
    {"control types: an automatic process cannot be driven by the management console",
     "4.10",
     processes("auto") + console("mc"),
     {"<erasure_console>local</erasure_console>"},
     [](const ImagePreferences &document) {
         // An automatic process adds mc to the restrictions that the version already imposes, so
         // an mc console falls back to local.
         EXPECT_EQ(restrictedControlTypes(document), (std::set<ErasureControlType>{ECT_MC, ECT_JOBSPEC, ECT_COMBINED}));
     }},
    {"control types: a job specification stays with a console of our own before 4.0.0",
     "3.9.0",
     processes("manual") + console("jobspec") + "<mc><hostname>mc.lab.example</hostname></mc>",
     {"<erasure_console autoconnect=\"false\">jobspec</erasure_console>"}},
    {"control types: the hosted management service takes no job specification",
     "3.9.0",
     processes("manual") + console("jobspec") + "<mc><hostname>cloud.kelmora.example</hostname></mc>",
     {"<erasure_console>local</erasure_console>"}},
    {"control types: the verification product before 4.6.0 knows no management console",
     "4.5.0",
     processes("manual") + console("mc") + "<verification_standards type=\"array\" key=\"standard\">"
         + standard("ieee_purge", "IEEE", true) + "</verification_standards>",
     {"<erasure_console>local</erasure_console>"},
     [](const ImagePreferences &document) {
         // Listing the ieee_purge verification standard at 4.5.0 restricts mc, so the console
         // falls back to local.
         EXPECT_EQ(restrictedControlTypes(document), (std::set<ErasureControlType>{ECT_MC, ECT_JOBSPEC, ECT_COMBINED}));
     }},
    {"per-drive report: off without RAID passthrough, which also stops hot-plug",
     "4.10",
     processes("manual") + report(true) + "<hotplug><enabled>true</enabled></hotplug>",
     {"<per_drive>false</per_drive>", "<hotplug>\n      <enabled>false</enabled>"}},
    {"per-drive report: kept for a manual process on the local console",
     "4.10",
     processes("manual") + console("local") + passthrough + report(true) + "<hotplug><enabled>true</enabled></hotplug>",
     {"<per_drive>true</per_drive>", "<hotplug>\n      <enabled>true</enabled>"}},
    {"per-drive report: off for a manual process under the management console",
     "4.10",
     processes("manual") + console("mc") + passthrough + report(true),
     {"<per_drive>false</per_drive>"}},
    {"console monitor: only for the local console",
     "4.10",
     processes("manual")
         + "<settings><gui><erasure_console>mc</erasure_console><mc_monitor>true</mc_monitor>"
           "</gui></settings>",
     {"<mc_monitor>false</mc_monitor>"}},
    {"SID-block dialog: under the management console it skips at once",
     "4.10",
     processes("manual")
         + "<settings><gui><erasure_console>mc</erasure_console><disable_sid_block_authentication>"
           "<timeout>45</timeout><default_focus_on_proceed>true</default_focus_on_proceed>"
           "</disable_sid_block_authentication></gui></settings>",
     {"<timeout enabled=\"true\">0</timeout>\n          <default_focus_on_proceed>false</default_focus_on_proceed>"}},
    {"automatic backup: only for a manual process",
     "4.10",
     processes("semi") + report(false, "<auto_backup>true</auto_backup>"),
     {"<auto_backup>false</auto_backup>"}},
    {"automatic backup: kept for a manual process",
     "4.10",
     processes("manual") + report(false, "<auto_backup>true</auto_backup>"),
     {"<auto_backup>true</auto_backup>"}},
    {"external device service: kept with a per-drive report of a networked manual process",
     "4.10",
     processes("manual") + passthrough + report(true) + "<network><enabled>true</enabled></network>"
         + "<external_device_service><enabled>true</enabled></external_device_service>",
     {"<external_device_service>\n      <enabled>true</enabled>"}},
    {"external device service: off without a network",
     "4.10",
     processes("manual") + passthrough + report(true)
         + "<external_device_service><enabled>true</enabled></external_device_service>",
     {"<external_device_service>\n      <enabled>false</enabled>"}},
    {"enforced standard rule: forbidden and off while its standard is off",
     "4.10",
     erasureStandards(standard("km_ssd", "Kelmora SSD", false)) + bothRules,
     {"<rule enabled=\"false\" name=\"enforced_standard\""},
     [](const ImagePreferences &document) { EXPECT_FALSE(document.erasure.enforcedRules[0].allowEditing.get()); }},
    {"enforced standard rule: allowed while its standard is on",
     "4.10",
     erasureStandards(standard("km_ssd", "Kelmora SSD", true)) + bothRules,
     {"<rule enabled=\"true\" name=\"enforced_standard\""},
     [](const ImagePreferences &document) { EXPECT_TRUE(document.erasure.enforcedRules[0].allowEditing.get()); }},
    {"fallback rule: forbidden while a NIST standard is off",
     "4.10",
     processes("manual")
         + erasureStandards(standard("nist_clear", "NIST Clear", true) + standard("nist_purge", "NIST Purge", false))
         + bothRules,
     {"<rule enabled=\"false\" name=\"fallback_nist_standard\""},
     [](const ImagePreferences &document) { EXPECT_FALSE(document.erasure.enforcedRules[1].allowEditing.get()); }},
    {"fallback rule: forbidden in a workflow even with both NIST standards",
     "4.10",
     processes("workflow")
         + erasureStandards(standard("nist_clear", "NIST Clear", true) + standard("nist_purge", "NIST Purge", true))
         + bothRules,
     {"<rule enabled=\"false\" name=\"fallback_nist_standard\""}},
    {"fallback rule: allowed with both NIST standards",
     "4.10",
     processes("manual")
         + erasureStandards(standard("nist_clear", "NIST Clear", true) + standard("nist_purge", "NIST Purge", true))
         + bothRules,
     {"<rule enabled=\"true\" name=\"fallback_nist_standard\""},
     [](const ImagePreferences &document) { EXPECT_TRUE(document.erasure.enforcedRules[1].allowEditing.get()); }},
    {"remapped sectors: no failing on them while they are not erased",
     "4.10",
     "<erasure><remapped>false</remapped><fail_on_remapped_sectors>true</fail_on_remapped_sectors></erasure>",
     {"<fail_on_remapped_sectors>false</fail_on_remapped_sectors>"}},
    {"simultaneous erasures: up to 256",
     "4.10",
     "<erasure><max_simultaneous_erasures>300</max_simultaneous_erasures></erasure>",
     {"<max_simultaneous_erasures>256</max_simultaneous_erasures>"},
     [](const ImagePreferences &document) {
         // The written value is clamped from 300 down to the maximum of 256, and that maximum is
         // also reported through maxSimultaneousErasuresRestrictions.
         EXPECT_EQ(document.erasure.maxSimultaneousErasuresRestrictions().maximum, 256u);
     }},
    {"logical disks: hidden with a per-drive report",
     "4.10",
     processes("manual")
         + "<raid><show_logical_disks>true</show_logical_disks><enable_passthrough>true"
           "</enable_passthrough></raid>"
         + report(true),
     {"<show_logical_disks>false</show_logical_disks>"}},
    {"custom fields: not per drive without a per-drive report",
     "4.10",
     processes("manual") + customField(false, true),
     {"per_drive=\"false\""}},
    {"custom fields: not mandatory in a workflow",
     "4.10",
     processes("workflow") + customField(true, false),
     {"mandatory=\"false\""}},
    {"custom fields: mandatory in a manual process",
     "4.10",
     processes("manual") + customField(true, false),
     {"mandatory=\"true\""}},
    {"shutdown and restart: kept for a semi-automatic process",
     "4.10",
     processes("semi") + terminationFlags,
     {terminationWritten}},
    {"shutdown and restart: cleared for a manual process",
     "4.10",
     processes("manual") + terminationFlags,
     {terminationCleared}},
    {"shutdown and restart: cleared for a workflow",
     "4.10",
     processes("workflow") + terminationFlags,
     {terminationCleared}},
    {"hardware tests: off with a per-drive report",
     "4.10",
     processes("manual") + passthrough + report(true) + operatorAndAutomaticTests,
     {"<hardware_tests type=\"array\" key=\"test\" enabled=\"false\">",
      "<test enabled=\"true\" mandatory=\"true\" auto=\"false\">cpu</test>"}},
    {"hardware tests: a workflow runs only the automatic ones",
     "4.10",
     processes("workflow") + operatorAndAutomaticTests,
     {"<hardware_tests type=\"array\" key=\"test\" enabled=\"true\">",
      "<test enabled=\"false\" mandatory=\"false\" auto=\"false\">cpu</test>",
      "<test enabled=\"true\" mandatory=\"false\" auto=\"true\">display</test>"}},
    {"fingerprint: behind the bootable report",
     "4.10",
     "<fingerprint><location>100</location></fingerprint><bootable_report><enabled>true</enabled></bootable_report>",
     {"<location>200</location>"}},
    {"verification: at least the chosen standard's minimum",
     "4.10",
     erasureStandards(standard("nist_purge", "NIST Purge", true, true))
         + "<erasure><verification>5</verification>"
           "</erasure>",
     {"<verification>10</verification>"},
     [](const ImagePreferences &document) { EXPECT_EQ(document.erasure.minVerification.get(), 10u); }},
    {"standard lists: sorted by name, the choice following its standard",
     "4.10",
     erasureStandards(standard("c", "c", true) + standard("b", "b", true, true) + standard("a", "a", true)),
     {"id=\"a\" name=\"a\"/>\n      <standard selected=\"true\" enabled=\"true\" id=\"b\" name=\"b\"/>\n"
      "      <standard enabled=\"true\" id=\"c\""}},
    {"standard lists: the verification standards are sorted too",
     "4.10",
     "<verification_standards type=\"array\" key=\"standard\">" + standard("y", "y", true, true)
         + standard("x", "x", true) + "</verification_standards>",
     {"id=\"x\" name=\"x\"/>\n      <standard selected=\"true\" enabled=\"true\" id=\"y\""}},
    {"Chromebook tests: off without a per-drive report",
     "4.10",
     "<external_device_service><hardware_tests enabled=\"true\"/></external_device_service>",
     {"<hardware_tests type=\"array\" key=\"test\" enabled=\"false\">\n"
      "        <test enabled=\"false\" threshold=\"60\">battery"}},
};

// Each entry in ruleCases becomes its own test, named in output by the label that PrintTo prints.
INSTANTIATE_TEST_SUITE_P(Table, CrossSettingRulePass, ::testing::ValuesIn(ruleCases));

TEST(CrossSettingRulePass, KeepsTheChosenStandardAmongStandardsOfEqualName)
{
    // The order among equal names must not move the choice to a namesake.
    auto document =
        documentWith("4.10", erasureStandards(standard("z", "Same", true) + standard("first", "Same", true)
                                              + standard("second", "Same", true, true) + standard("a", "Alpha", true)));
    const auto &standards = document->erasureStandards.standards;
    ASSERT_EQ(standards.size(), 4u);
    // Alpha sorts first, and the three namesakes keep their input order z, first, second, so the
    // choice moves with "second" to index 3.
    EXPECT_EQ(standards[0].id, "a");
    EXPECT_EQ(standards[1].id, "z");
    EXPECT_EQ(standards[2].id, "first");
    EXPECT_EQ(standards[3].id, "second");
    EXPECT_EQ(document->erasureStandards.selected.get(), std::optional<unsigned char>(3));
}

// Listener cascades of a parsed document

std::unique_ptr<ImagePreferences> editedDocument()
{
    // A manual process on the local console with passthrough and a per-drive report, with network,
    // hot-plug and the external device service on, and a mandatory per-drive custom field. The
    // selected standard is nist_purge, which is switched off; once sorted (BSI, km_ssd, NIST
    // Clear, NIST Purge) it sits at index 3.
    return documentWith(
        "4.10",
        processes("manual") + console("local") + passthrough + report(true)
            + "<network><enabled>true</enabled></network><hotplug><enabled>true</enabled></hotplug>"
              "<external_device_service><enabled>true</enabled><hardware_tests enabled=\"true\"/>"
              "</external_device_service>"
            + customField(true, true) + operatorAndAutomaticTests + bothRules
            + erasureStandards(standard("km_ssd", "Kelmora SSD", true) + standard("nist_clear", "NIST Clear", true)
                               + standard("nist_purge", "NIST Purge", false, true) + standard("bsi_vs", "BSI", true)));
}

TEST(CrossSettingListeners, ProcessTypeChangeReappliesItsRules)
{
    auto document = editedDocument();
    // These flags are switched on first, so the process-type changes below have something to
    // clear.
    document->systemShutdown.after_erasure.set(true);
    document->erasure.enforcedRules[1].enabled.set(true);
    ASSERT_TRUE(document->report.perDrive.get());

    // Setting the process type runs the listeners straight away, with no new parse.
    document->processType.set(PRT_SEMI);
    // Semi-automatic: no per-drive report, no management console, no backup.
    EXPECT_FALSE(document->report.perDrive.get());
    EXPECT_TRUE(restrictedControlTypes(*document).count(ECT_MC));
    EXPECT_FALSE(document->hotplug.enabled.get());
    EXPECT_FALSE(document->externalDeviceService.enabled.get());
    EXPECT_FALSE(document->customFields[0].perDrive.get());
    // Semi-automatic drops only the per-drive part of the custom field; mandatory stays true until
    // the switch to a workflow.
    EXPECT_TRUE(document->customFields[0].mandatory.get());
    // After_erasure is set again because a semi-automatic process keeps it, so the workflow change
    // below is what clears it.
    document->systemShutdown.after_erasure.set(true);

    document->processType.set(PRT_WORKFLOW);
    EXPECT_FALSE(document->systemShutdown.after_erasure.get());
    EXPECT_FALSE(document->customFields[0].mandatory.get());
    // The workflow keeps only the test with auto="true": the operator test cpu is turned off and
    // display stays on.
    EXPECT_FALSE(document->hardwareTests.tests.at("cpu").enabled.get());
    EXPECT_TRUE(document->hardwareTests.tests.at("display").enabled.get());
    // Forbidding the fallback rule also switches it off, undoing the enable set at the start.
    EXPECT_FALSE(document->erasure.enforcedRules[1].allowEditing.get());
    EXPECT_FALSE(document->erasure.enforcedRules[1].enabled.get());
    // For a workflow, the restrictions shrink to jobspec alone; the mc restriction imposed by the
    // semi-automatic process is lifted.
    EXPECT_EQ(restrictedControlTypes(*document), std::set<ErasureControlType>{ECT_JOBSPEC});
}

TEST(CrossSettingListeners, PerDriveReportSwitchesItsDependentsBothWays)
{
    auto document = editedDocument();
    EXPECT_TRUE(document->hotplug.enabled.get());
    EXPECT_TRUE(document->externalDeviceService.enabled.get());
    // Hardware tests are on in the input, but the per-drive report has already turned them off
    // during parse.
    EXPECT_FALSE(document->hardwareTests.enabled.get());
    document->raid.showLogicalDisks.set(true);
    document->hardwareTests.enabled.set(true);

    // Turning the per-drive report off clears its dependents. showLogicalDisks and hardware tests
    // are not touched: they keep the values set just above.
    document->report.perDrive.set(false);
    EXPECT_FALSE(document->hotplug.enabled.get());
    EXPECT_FALSE(document->externalDeviceService.enabled.get());
    EXPECT_FALSE(document->externalDeviceService.hardwareTests.enabled.get());
    EXPECT_FALSE(document->customFields[0].perDrive.get());
    EXPECT_TRUE(document->raid.showLogicalDisks.get());
    EXPECT_TRUE(document->hardwareTests.enabled.get());

    // Turning the per-drive report back on hides logical disks and turns hardware tests off again.
    document->report.perDrive.set(true);
    EXPECT_FALSE(document->raid.showLogicalDisks.get());
    EXPECT_FALSE(document->hardwareTests.enabled.get());
}

TEST(CrossSettingListeners, ErasureStandardChoiceAndSwitchesReapplyTheirRules)
{
    auto document = editedDocument();
    // The selected NIST Purge gives a minimum of 10. The fallback rule is forbidden because NIST
    // Purge is switched off.
    EXPECT_EQ(document->erasure.minVerification.get(), 10u);
    EXPECT_FALSE(document->erasure.enforcedRules[1].allowEditing.get());

    // Sorted: BSI, Kelmora SSD, NIST Clear, NIST Purge.
    document->erasureStandards.selected.set(1);
    EXPECT_EQ(document->erasure.minVerification.get(), 100u);
    EXPECT_EQ(document->erasure.verification, 100u);
    // BSI at index 0 lowers the minimum to 5. The raised value of 100 already meets it and is not
    // checked here.
    document->erasureStandards.selected.set(0);
    EXPECT_EQ(document->erasure.minVerification.get(), 5u);

    // Enabling NIST Purge, at index 3, puts both NIST standards on, so editing the fallback rule
    // is allowed again.
    document->erasureStandards.standards[3].enabled.set(true);
    EXPECT_TRUE(document->erasure.enforcedRules[1].allowEditing.get());
    // Allowing editing does not switch the rule back on.
    EXPECT_FALSE(document->erasure.enforcedRules[1].enabled.get());

    // Turning km_ssd off, at index 1, forbids the enforced_standard rule and also switches it off.
    document->erasureStandards.standards[1].enabled.set(false);
    EXPECT_FALSE(document->erasure.enforcedRules[0].allowEditing.get());
    EXPECT_FALSE(document->erasure.enforcedRules[0].enabled.get());
}

TEST(CrossSettingListeners, ChoiceBeyondTheListCountsAsNoChoice)
{
    auto document = editedDocument();
    // An editor that shrank the list may leave the choice behind; the rule
    // runs in a listener on the user-interface thread and must not throw.
    ASSERT_NO_THROW(document->erasureStandards.selected.set(9));
    EXPECT_EQ(document->erasure.minVerification.get(), 1u);
    EXPECT_EQ(document->minimumVerificationPercentage(), 1u);
    EXPECT_EQ(document->defaultVerificationPercentage(), 1u);
}

TEST(CrossSettingListeners, ControlTypeChangeReappliesItsRules)
{
    auto document = editedDocument();
    // These GUI values are switched on first, so the change to the management console below has
    // something to undo.
    document->settings.gui.mcMonitor.set(true);
    document->settings.gui.sidBlockDialog.default_focus_on_proceed.set(true);
    document->settings.gui.sidBlockDialog.timeout.seconds.set(45);

    // Switching to the management console turns off the monitor, sets the SID-block dialog to an
    // enabled zero-second timeout without focus on proceed, and drops the per-drive report, which
    // turns hot-plug off with it.
    document->settings.gui.erasureConsole.controlType.set(ECT_MC);
    EXPECT_FALSE(document->settings.gui.mcMonitor.get());
    EXPECT_FALSE(document->settings.gui.sidBlockDialog.default_focus_on_proceed.get());
    EXPECT_TRUE(document->settings.gui.sidBlockDialog.timeout.enabled.get());
    EXPECT_EQ(document->settings.gui.sidBlockDialog.timeout.seconds.get(), 0u);
    EXPECT_FALSE(document->report.perDrive.get());
    EXPECT_FALSE(document->hotplug.enabled.get());
}

TEST(CrossSettingListeners, SingleFieldRulesFollowTheirField)
{
    auto document = editedDocument();
    // On a local manual process at 4.10, a jobspec console is kept.
    document->settings.gui.erasureConsole.controlType.set(ECT_JOBSPEC);
    EXPECT_EQ(document->settings.gui.erasureConsole.controlType.get(), ECT_JOBSPEC);
    // The hosted-service hostname takes no job specification, so changing only the hostname moves
    // the console to local.
    document->mc.hostname.set("cloud.kelmora.example");
    EXPECT_EQ(document->settings.gui.erasureConsole.controlType.get(), ECT_LOCAL);

    document->erasure.remapped.value.set(true);
    document->erasure.failOnRemappedSectors = true;
    // Clearing remapped clears failOnRemappedSectors, which was set directly on the line above.
    document->erasure.remapped.value.set(false);
    EXPECT_FALSE(document->erasure.failOnRemappedSectors);

    // Turning the bootable report on sets the location minimum to 200 and raises the location of
    // 10 to meet it; turning the report off drops the minimum to 0.
    document->fingerprint.location = 10;
    document->bootableReport.enabled.set(true);
    EXPECT_EQ(document->fingerprint.minLocation.get(), 200u);
    EXPECT_EQ(document->fingerprint.location, 200u);
    document->bootableReport.enabled.set(false);
    EXPECT_EQ(document->fingerprint.minLocation.get(), 0u);
}

TEST(CrossSettingListeners, DefaultDocumentHasNone)
{
    // A document that is default-constructed instead of parsed has no listeners wired, so
    // switching the per-drive report off leaves hot-plug on, and a choice leaves the minimum at 1.
    ImagePreferences document;
    document.report.perDrive.set(true);
    document.hotplug.enabled.set(true);
    document.report.perDrive.set(false);
    EXPECT_TRUE(document.hotplug.enabled.get());
    document.erasureStandards.selected.set(3);
    EXPECT_EQ(document.erasure.minVerification.get(), 1u);
}

// Verification percentages

struct VerificationCase
{
    // The case name, printed by PrintTo below.
    const char *label;
    // The standard elements for the document; each case holds a single standard.
    std::string standards;
    // The expected value both of minimumVerificationPercentage and of erasure.minVerification.
    std::uint32_t minimum;
    // The expected value of defaultVerificationPercentage.
    std::uint32_t byDefault;
};

void PrintTo(const VerificationCase &c, std::ostream *out)
{
    *out << c.label;
}

class VerificationPercentages : public ::testing::TestWithParam<VerificationCase>
{};

TEST_P(VerificationPercentages, FollowTheChosenStandard)
{
    // The minimum is checked in two places: the document's percentage and the erasure section's
    // stored minVerification.
    const VerificationCase &c = GetParam();
    auto document = documentWith("4.10", erasureStandards(c.standards));
    EXPECT_EQ(document->minimumVerificationPercentage(), c.minimum) << c.label;
    EXPECT_EQ(document->defaultVerificationPercentage(), c.byDefault) << c.label;
    EXPECT_EQ(document->erasure.minVerification.get(), c.minimum) << c.label;
}

// An unselected standard and a standard with no minimum both give 1. ieee_purge shows that the
// default can differ from the minimum: 100 against 1.
INSTANTIATE_TEST_SUITE_P(
    Table, VerificationPercentages,
    ::testing::Values(VerificationCase{"nothing chosen", standard("bsi_vs", "BSI", true), 1, 1},
                      VerificationCase{"BSI", standard("bsi_vs", "BSI", true, true), 5, 5},
                      VerificationCase{"Kelmora SSD", standard("km_ssd", "SSD", true, true), 100, 100},
                      VerificationCase{"NIST Clear", standard("nist_clear", "Clear", true, true), 10, 10},
                      VerificationCase{"a standard without a minimum", standard("custom", "Own", true, true), 1, 1},
                      VerificationCase{"a standard with a share of its own", standard("ieee_purge", "IEEE", true, true),
                                       1, 100}));

} // namespace
