// The user-interface sections: GUISettings with its parts and dialog
// time-outs, SystemShutdownData and SystemRestartData, VNCRemoteData and
// WorkflowData, read and written for their versions.
#include "GUISettings.h"
#include "SectionXml.h"
#include "SystemRestartData.h"
#include "SystemShutdownData.h"
#include "VNCRemoteData.h"
#include "WorkflowData.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvik::image_preferences;
using testsections::child;
using testsections::element;
using testsections::inDocumentOrder;
using testsections::readInto;
using testsections::secret;
using testsections::VersionedFragment;
using testsections::VersionedFragments;

namespace {

// User-interface settings

// Every child set away from its default, in an order the writer does not use.
const std::string fullGui =
    "<gui><sound_level>55</sound_level>"
    "<accessibility><speaking_rate>-3</speaking_rate><key_echo>true</key_echo><enabled>true</enabled>"
    "<available>true</available></accessibility>"
    "<clear_tpm><default_focus_on_proceed>true</default_focus_on_proceed><timeout enabled=\"true\">45</timeout>"
    "</clear_tpm><scale_factor>-25</scale_factor>"
    "<disable_sid_block_authentication><timeout enabled=\"true\">100000</timeout>"
    "<default_focus_on_proceed>true</default_focus_on_proceed></disable_sid_block_authentication>"
    "<reconfigure_controller_mode><timeout enabled=\"true\">90</timeout>"
    "<default_focus_on_proceed>true</default_focus_on_proceed></reconfigure_controller_mode>"
    "<drive_selection_percentage>12</drive_selection_percentage><mc_monitor>true</mc_monitor>"
    "<hexviewer><autostart>true</autostart></hexviewer>"
    "<screensaver locked=\"true\"><show_exceptions>true</show_exceptions><timeout>300</timeout></screensaver>"
    "<show_partitions>true</show_partitions><show_operator>true</show_operator><show_customer>true</show_customer>"
    "<erasure_settings locked=\"true\"/><report_view locked=\"true\">advanced</report_view>"
    "<ssd_erasure_exception>true</ssd_erasure_exception><show_removable_devices>true</show_removable_devices>"
    "<erasure_view>grid</erasure_view><erasure_console autoconnect=\"true\">jobspec</erasure_console></gui>";

// Expected text of a start-up dialog: the given timeout line, then default_focus_on_proceed, each
// indented four spaces inside an element indented two.
std::string dialog(const std::string &tag, const std::string &timeout, bool focusOnProceed)
{
    return "  <" + tag + ">\n    " + timeout + "\n    "
           + child("default_focus_on_proceed", focusOnProceed ? "true" : "false") + "\n  </" + tag + ">\n";
}

// The gui element as written for a document that reaches `version`.
std::string fullGuiWritten(const std::string &version)
{
    // Keeps xml only when the document version reaches the threshold. Versions compare as numbers,
    // so 4.10.0 passes the 4.9.0 gate. For 4.5.0 the 4.4.0 drive percentage stays. Erasure view
    // and scale factor (4.6.0), accessibility (4.9.0) and sound level (4.10.0) are left out.
    const auto from = [&version](const char *threshold, const std::string &xml) {
        return parseXmlVersion(QString::fromStdString(version)) >= parseXmlVersion(threshold) ? xml : std::string();
    };
    // The writer's fixed order: erasure console first and sound level last, unlike fullGui's input
    // order. The three dialogs carry no gate, so even 3.2.0 gets them. The accessibility children
    // come out as available, enabled, key_echo, speaking_rate, and the screensaver writes its
    // timeout before show_exceptions.
    return "\n<gui>\n"
           "  <erasure_console autoconnect=\"true\">jobspec</erasure_console>\n"
           + from("4.6.0", "  <erasure_view>grid</erasure_view>\n")
           + "  <show_removable_devices>true</show_removable_devices>\n"
             "  <ssd_erasure_exception>true</ssd_erasure_exception>\n"
             "  <report_view locked=\"true\">advanced</report_view>\n"
             "  <erasure_settings locked=\"true\"/>\n"
             "  <show_customer>true</show_customer>\n"
             "  <show_operator>true</show_operator>\n"
             "  <show_partitions>true</show_partitions>\n"
             "  <screensaver locked=\"true\">\n    <timeout>300</timeout>\n"
             "    <show_exceptions>true</show_exceptions>\n  </screensaver>\n"
             "  <hexviewer>\n    <autostart>true</autostart>\n  </hexviewer>\n"
             "  <mc_monitor>true</mc_monitor>\n"
           + from("4.4.0", "  <drive_selection_percentage>12</drive_selection_percentage>\n")
           + dialog("reconfigure_controller_mode", "<timeout enabled=\"true\">90</timeout>", true)
           + dialog("disable_sid_block_authentication", "<timeout enabled=\"true\">100000</timeout>", true)
           + from("4.6.0", "  <scale_factor>-25</scale_factor>\n")
           + dialog("clear_tpm", "<timeout enabled=\"true\">45</timeout>", true)
           + from("4.9.0", "  <accessibility>\n    <available>true</available>\n    <enabled>true</enabled>\n"
                           "    <key_echo>true</key_echo>\n    <speaking_rate>-3</speaking_rate>\n"
                           "  </accessibility>\n")
           + from("4.10.0", "  <sound_level>55</sound_level>\n") + "</gui>\n";
}

// A gui written for 4.6.0 with only the given children away from their defaults.
std::string guiAt460(const std::string &console, const std::string &erasureView,
                     const std::string &drivePercentage = "5", const std::string &scaleFactor = "100")
{
    // A 4.6.0 gui with every other child at its default. Flags are false, the report view is
    // standard and the screensaver time-out is 0. The drive percentage is 5 and the scale factor
    // 100. The reconfigure dialog has a disabled 30 seconds; the other two dialogs have a disabled
    // 0.
    return "\n<gui>\n  " + console + "\n  " + child("erasure_view", erasureView)
           + "\n"
             "  <show_removable_devices>false</show_removable_devices>\n"
             "  <ssd_erasure_exception>false</ssd_erasure_exception>\n"
             "  <report_view locked=\"false\">standard</report_view>\n"
             "  <erasure_settings locked=\"false\"/>\n"
             "  <show_customer>false</show_customer>\n"
             "  <show_operator>false</show_operator>\n"
             "  <show_partitions>false</show_partitions>\n"
             "  <screensaver locked=\"false\">\n    <timeout>0</timeout>\n"
             "    <show_exceptions>false</show_exceptions>\n  </screensaver>\n"
             "  <hexviewer>\n    <autostart>false</autostart>\n  </hexviewer>\n"
             "  <mc_monitor>false</mc_monitor>\n  "
           + child("drive_selection_percentage", drivePercentage) + "\n"
           + dialog("reconfigure_controller_mode", "<timeout enabled=\"false\">30</timeout>", false)
           + dialog("disable_sid_block_authentication", "<timeout enabled=\"false\">0</timeout>", false) + "  "
           + child("scale_factor", scaleFactor) + "\n"
           + dialog("clear_tpm", "<timeout enabled=\"false\">0</timeout>", false) + "</gui>\n";
}

// The default console: local, with no autoconnect attribute written.
const std::string localConsole = "<erasure_console>local</erasure_console>";

// Beyond the version gates: an erasure view outside the known names reads as unset, and a
// management console drops autoconnect. An unknown control type becomes the local console and
// loses autoconnect too. 12a reads as 0, not 12, so the whole text must be a number.
const VersionedFragment guiFragments[] = {
    {"GUISettings: every child at 4.10.0, sound_level last", inDocumentOrder<GUISettings>(), "4.10.0", fullGui,
     fullGuiWritten("4.10.0")},
    {"GUISettings: 4.5.0 gets the percentage but no view, scaling, accessibility or sound",
     inDocumentOrder<GUISettings>(), "4.5.0", fullGui, fullGuiWritten("4.5.0")},
    {"GUISettings: 4.9.0 gets accessibility but no sound level", inDocumentOrder<GUISettings>(), "4.9.0", fullGui,
     fullGuiWritten("4.9.0")},
    {"GUISettings: 3.2.0 still gets the dialogs, whose own gate never withholds them", inDocumentOrder<GUISettings>(),
     "3.2.0", fullGui, fullGuiWritten("3.2.0")},
    {"GUISettings: an unknown view reads as unset", inDocumentOrder<GUISettings>(), "4.6.0",
     "<gui><erasure_view>tiles</erasure_view></gui>", guiAt460(localConsole, "unset")},
    {"GUISettings: a management console keeps no autoconnect", inDocumentOrder<GUISettings>(), "4.6.0",
     "<gui><erasure_console autoconnect=\"true\">mc</erasure_console><erasure_view>list</erasure_view></gui>",
     guiAt460("<erasure_console>mc</erasure_console>", "list")},
    {"GUISettings: an unknown control type reads as the local console", inDocumentOrder<GUISettings>(), "4.6.0",
     "<gui><erasure_console autoconnect=\"true\">remote</erasure_console></gui>", guiAt460(localConsole, "unset")},
    {"GUISettings: a percentage that is no number reads as 0", inDocumentOrder<GUISettings>(), "4.6.0",
     "<gui><drive_selection_percentage>12a</drive_selection_percentage></gui>", guiAt460(localConsole, "unset", "0")},
    {"GUISettings: a fresh section", inDocumentOrder<GUISettings>(), "4.6.0", "<gui/>",
     guiAt460(localConsole, "unset")},
};

// Adds these rows to the shared VersionedFragments suite, beside the dialog, workflow and VNC
// tables below.
INSTANTIATE_TEST_SUITE_P(UserInterface, VersionedFragments, ::testing::ValuesIn(guiFragments));

// Read without fixUp. Only the exact text true sets a flag, so 1 and TRUE both stay false. scale
// factor -25 and sound level 900 are stored as read, with no range check. The jobspec console
// keeps autoconnect.
TEST(GUISettings, ReadsOnlyTrueAsTrueAndKeepsNumbersUnchecked)
{
    GUISettings gui;
    readInto(gui, "<gui><accessibility><available>1</available><enabled>TRUE</enabled></accessibility>"
                  "<scale_factor>-25</scale_factor><sound_level>900</sound_level>"
                  "<erasure_console autoconnect=\"true\">jobspec</erasure_console></gui>");
    EXPECT_FALSE(gui.accessibility.available);
    EXPECT_FALSE(gui.accessibility.enabled);
    EXPECT_EQ(gui.scaleFactor, -25);
    EXPECT_EQ(gui.soundLevel, 900);
    EXPECT_TRUE(gui.erasureConsole.autoconnect);
    EXPECT_EQ(gui.erasureConsole.controlType.get(), ECT_JOBSPEC);
}

// Start-up dialogs

struct DialogCase
{
    // The timeout XML to read, and the enabled flag and seconds expected from it.
    const char *label;
    std::string timeout;
    bool enabled;
    std::uint32_t seconds;
};

// Names a row by its label in GoogleTest output.
void PrintTo(const DialogCase &c, std::ostream *out)
{
    *out << c.label;
}

class DialogTimeouts : public ::testing::TestWithParam<DialogCase>
{};

// Runs one row against a dialog type: read, check, then the dialog's fixUp, which must leave
// seconds alone. The written text must still contain them, so 100000 survives a round trip.
template <typename Dialog>
void expectTimeoutRead(const std::string &tag, const DialogCase &c)
{
    Dialog dialog;
    readInto(dialog,
             "<" + tag + ">" + c.timeout + "<default_focus_on_proceed>true</default_focus_on_proceed></" + tag + ">");
    EXPECT_EQ(dialog.timeout.enabled.get(), c.enabled) << tag;
    EXPECT_EQ(dialog.timeout.seconds.get(), c.seconds) << tag;
    EXPECT_TRUE(dialog.default_focus_on_proceed.get()) << tag;
    // No fix-up of the dialog reaches its time-out.
    dialog.fixUp();
    EXPECT_EQ(dialog.timeout.seconds.get(), c.seconds) << tag;
    // The seconds are searched for as the closing text of the timeout element, whatever its
    // enabled attribute says.
    EXPECT_NE(testsections::written(dialog).find(">" + std::to_string(c.seconds) + "</timeout>"), std::string::npos);
}

TEST_P(DialogTimeouts, AreReadAsTheyStand)
{
    // The SID-block and TPM-clear dialogs must read their time-outs the same way.
    expectTimeoutRead<SidBlockDialogData>("disable_sid_block_authentication", GetParam());
    expectTimeoutRead<TpmClearDialogData>("clear_tpm", GetParam());
}

// Seconds without an enabled attribute are kept but off, and the attribute alone gives 0 seconds.
// TRUE in capitals is false, and 100000 stays though it is over a day. Non-numeric text reads as 0
// while enabled stays true.
INSTANTIATE_TEST_SUITE_P(
    Table, DialogTimeouts,
    ::testing::Values(DialogCase{"seconds without the attribute", "<timeout>45</timeout>", false, 45},
                      DialogCase{"the attribute without seconds", "<timeout enabled=\"true\"/>", true, 0},
                      DialogCase{"TRUE in capitals is false", "<timeout enabled=\"TRUE\">5</timeout>", false, 5},
                      DialogCase{"more than a day stays", "<timeout enabled=\"true\">100000</timeout>", true, 100000},
                      DialogCase{"no number reads as 0", "<timeout enabled=\"true\">soon</timeout>", true, 0}));

// The time-out's own fixUp, unlike the dialog's, resets 86401 seconds (one more than a day of
// 86400) to 0. It notifies the seconds listener exactly once.
TEST(DialogTimeouts, OwnFixUpPutsMoreThanADayBackToNoCountDown)
{
    TpmClearDialogData dialog;
    readInto(dialog, "<clear_tpm><timeout enabled=\"true\">86401</timeout></clear_tpm>");
    int changes = 0;
    dialog.timeout.seconds.addListener([&changes] { ++changes; });
    dialog.timeout.fixUp();
    EXPECT_EQ(dialog.timeout.seconds.get(), 0u);
    EXPECT_EQ(changes, 1);
}

// Written dialogs put the time-out before the focus flag whatever the input order. A fresh dialog
// has a disabled 0-second time-out and no focus on proceed.
const VersionedFragment dialogFragments[] = {
    {"SidBlockDialogData: a fresh dialog", inDocumentOrder<SidBlockDialogData>(), "4.5.0",
     "<disable_sid_block_authentication/>",
     element("disable_sid_block_authentication",
             {"<timeout enabled=\"false\">0</timeout>", child("default_focus_on_proceed", "false")})},
    {"TpmClearDialogData: a count-down of 45 seconds, proceeding", inDocumentOrder<TpmClearDialogData>(), "4.6.0",
     "<clear_tpm><default_focus_on_proceed>true</default_focus_on_proceed><timeout enabled=\"true\">45</timeout>"
     "</clear_tpm>",
     element("clear_tpm", {"<timeout enabled=\"true\">45</timeout>", child("default_focus_on_proceed", "true")})},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, VersionedFragments, ::testing::ValuesIn(dialogFragments));

// Shutdown and restart

struct TerminationCase
{
    // Flag texts as the document gives them, and the values expected after reading.
    const char *afterErasure;
    const char *afterSuccessfulErasure;
    bool expectedAfterErasure;
    bool expectedAfterSuccessfulErasure;
};

// Names a row by its two input texts.
void PrintTo(const TerminationCase &c, std::ostream *out)
{
    *out << c.afterErasure << "/" << c.afterSuccessfulErasure;
}

class TerminationFlags : public ::testing::TestWithParam<TerminationCase>
{};

template <typename Section>
void expectFlagsRoundTrip(const std::string &tag, const TerminationCase &c)
{
    // Read and written at 4.10 through the section's document order; both sections share the same
    // two children.
    const std::string xml = inDocumentOrder<Section>()(
        "4.10", "<" + tag + "><after_erasure>" + c.afterErasure + "</after_erasure><after_successful_erasure>"
                    + c.afterSuccessfulErasure + "</after_successful_erasure></" + tag + ">");
    // Renders an expected flag as the writer's text.
    const auto text = [](bool flag) { return flag ? "true" : "false"; };
    EXPECT_EQ(xml, element(tag, {child("after_erasure", text(c.expectedAfterErasure)),
                                 child("after_successful_erasure", text(c.expectedAfterSuccessfulErasure))}));
}

TEST_P(TerminationFlags, AreStoredInAnyCombination)
{
    expectFlagsRoundTrip<SystemShutdownData>("system_shutdown", GetParam());
    expectFlagsRoundTrip<SystemRestartData>("system_restart", GetParam());
}

// All four combinations of true and false, plus 1 and TRUE, which both read as false.
INSTANTIATE_TEST_SUITE_P(Table, TerminationFlags,
                         ::testing::Values(TerminationCase{"false", "false", false, false},
                                           TerminationCase{"true", "false", true, false},
                                           TerminationCase{"false", "true", false, true},
                                           TerminationCase{"true", "true", true, true},
                                           TerminationCase{"1", "TRUE", false, false}));

// Workflow

const std::string offlineWorkflow = "<workflow offline=\"true\" default=\"true\">Main – Prüfung</workflow>";
// A console workflow marked default, without the offline flag.
const std::string namedWorkflow = "<workflow default=\"true\">Erase all</workflow>";

// Offline at 4.5.0 writes default false even though the input sets it. At 4.4.0 the offline
// attribute is not written at all, while the console default keeps default true. A fresh section
// writes both flags false and empty text.
const VersionedFragment workflowFragments[] = {
    {"WorkflowData: offline at 4.5.0 names the embedded workflow, never the default", inDocumentOrder<WorkflowData>(),
     "4.5.0", offlineWorkflow, "\n<workflow offline=\"true\" default=\"false\">Main – Prüfung</workflow>\n"},
    {"WorkflowData: offline at 4.4.0 loses the flag but keeps the name", inDocumentOrder<WorkflowData>(), "4.4.0",
     offlineWorkflow, "\n<workflow default=\"false\">Main – Prüfung</workflow>\n"},
    {"WorkflowData: the console's default at 4.5.0", inDocumentOrder<WorkflowData>(), "4.5.0", namedWorkflow,
     "\n<workflow offline=\"false\" default=\"true\">Erase all</workflow>\n"},
    {"WorkflowData: the console's default at 4.4.0", inDocumentOrder<WorkflowData>(), "4.4.0", namedWorkflow,
     "\n<workflow default=\"true\">Erase all</workflow>\n"},
    {"WorkflowData: a fresh section", inDocumentOrder<WorkflowData>(), "4.10", "<workflow/>",
     "\n<workflow offline=\"false\" default=\"false\"></workflow>\n"},
};

INSTANTIATE_TEST_SUITE_P(Workflow, VersionedFragments, ::testing::ValuesIn(workflowFragments));

// Two reads go into one object. The text goes to name when the element is not offline and to
// mainWorkflow when it is, so the second read leaves Console in name. isDefault stays true because
// both inputs set it.
TEST(WorkflowData, TextGoesToTheNameOfItsModeOnly)
{
    WorkflowData workflow;
    readInto(workflow, "<workflow default=\"true\">Console</workflow>");
    readInto(workflow, offlineWorkflow);
    EXPECT_TRUE(workflow.offline);
    EXPECT_TRUE(workflow.isDefault);
    EXPECT_EQ(workflow.name, "Console");
    EXPECT_EQ(workflow.mainWorkflow, "Main – Prüfung");

    // A 4.4.0 product has no offline mode: the embedded name reads back as the
    // console's, and the default is gone.
    workflow.setVersion(parseXmlVersion("4.4.0"));
    WorkflowData reread;
    readInto(reread,
             testxml::writeDocument([&](QXmlStreamWriter &writer) { workflow.write(writer, false); }).toStdString());
    EXPECT_FALSE(reread.offline);
    EXPECT_FALSE(reread.isDefault);
    EXPECT_EQ(reread.name, "Main – Prüfung");
}

// VNC

const std::string sealed = "UGFzcw==";

// Expected VNC section: enabled, mode, repeater host, port, then the password through the secret
// helper, with the same sealed text as the input.
std::string vnc(const std::string &mode, const std::string &host, const std::string &port)
{
    return element("vnc_remote", {child("enabled", "true"), child("mode", mode), child("repeater_hostname", host),
                                  child("port", port), secret("password", sealed)});
}

// Input with the children in the reverse of the written order and the password already marked
// encrypted.
std::string vncInput(const std::string &mode, const std::string &host, const std::string &port)
{
    return "<vnc_remote><password encrypted=\"true\">" + sealed + "</password><port>" + port
           + "</port><repeater_hostname>" + host + "</repeater_hostname><mode>" + mode
           + "</mode><enabled>true</enabled></vnc_remote>";
}

// A repeater on port 0 goes to 5500, and a viewer loses the repeater host. An unknown mode such as
// relay becomes a viewer, and its port 70000 falls back to 5900. A repeater keeps 65535. A fresh
// section is a disabled viewer on 5900 with an empty host and password.
const VersionedFragment vncFragments[] = {
    {"VNCRemoteData: a repeater on port 0 connects to 5500", inDocumentOrder<VNCRemoteData>(), "4.7.0",
     vncInput("repeater", "rep.lab", "0"), vnc("repeater", "rep.lab", "5500")},
    {"VNCRemoteData: a viewer keeps no repeater host", inDocumentOrder<VNCRemoteData>(), "4.7.0",
     vncInput("viewer", "rep.lab", "5901"), vnc("viewer", "", "5901")},
    {"VNCRemoteData: an unknown mode is a viewer, listening on 5900", inDocumentOrder<VNCRemoteData>(), "4.7.0",
     vncInput("relay", "rep.lab", "70000"), vnc("viewer", "", "5900")},
    {"VNCRemoteData: a repeater keeps a port in range", inDocumentOrder<VNCRemoteData>(), "4.10",
     vncInput("repeater", "rep.lab", "65535"), vnc("repeater", "rep.lab", "65535")},
    {"VNCRemoteData: a fresh section", inDocumentOrder<VNCRemoteData>(), "4.7.0", "<vnc_remote/>",
     element("vnc_remote", {child("enabled", "false"), child("mode", "viewer"),
                            "<repeater_hostname></repeater_hostname>", child("port", "5900"), secret("password", "")})},
};

INSTANTIATE_TEST_SUITE_P(VncRemote, VersionedFragments, ::testing::ValuesIn(vncFragments));

// The host read for a viewer survives reading and is cleared only by fixUp, through the setter, so
// its listener fires exactly once.
TEST(VNCRemoteData, ViewerModeClearsTheHostAtFixUpWithItsListeners)
{
    VNCRemoteData remote;
    readInto(remote, vncInput("viewer", "rep.lab", "5900"));
    EXPECT_EQ(remote.repeaterHostname.get(), "rep.lab");
    int changes = 0;
    remote.repeaterHostname.addListener([&changes] { ++changes; });
    remote.fixUp();
    EXPECT_EQ(remote.repeaterHostname.get(), "");
    EXPECT_EQ(changes, 1);
}

} // namespace
