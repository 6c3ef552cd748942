// Every product-version threshold of the document, one row each: the minimum
// version of each element of the catalogue, and every gate inside a section
// that decides whether a field, a test or a value survives for a document of a
// given version. Each row is checked at its threshold and just below it, so a
// threshold moved either way fails its row.
#include "DocumentTestUtils.h"
#include "TestSupport.h"
#include "XmlVersionNumber.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string>

using namespace orvik;
using namespace orvik::image_preferences;

namespace {

// The nearest version below `threshold` that any version step could reach: the
// previous patch level, or the highest patch of the previous minor version.
std::string justBelow(const std::string &threshold)
{
    // Missing parts read as 0, since value() yields an empty string and toInt gives 0: "4.10"
    // becomes 4, 10, 0 and then steps back to "4.9.99".
    const QStringList parts = QString::fromStdString(threshold).split(QLatin1Char('.'));
    const int major = parts.value(0).toInt();
    const int minor = parts.value(1).toInt();
    const int patch = parts.value(2).toInt();
    if (patch > 0)
        return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch - 1).toStdString();
    if (minor > 0)
        return QStringLiteral("%1.%2.99").arg(major).arg(minor - 1).toStdString();
    // Reached only when both minor and patch are 0: "4.0.0" gives "3.99.99", and "3.5.0" takes the
    // branch above to give "3.4.99".
    return QStringLiteral("%1.99.99").arg(major - 1).toStdString();
}

// Test names from the rows' labels.
template <typename Row>
std::string testName(const testing::TestParamInfo<Row> &info)
{
    // Each character that is not a letter or digit becomes '_' to make a valid test name, so
    // "NvmeOverFabricConnection new" becomes "NvmeOverFabricConnection_new".
    std::string name = info.param.label;
    for (char &c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

TEST(JustBelow, stepsBackOnePatchOrToTheLastPatchOfTheMinorVersionBefore)
{
    EXPECT_EQ(justBelow("4.6.1"), "4.6.0");
    EXPECT_EQ(justBelow("4.3.0"), "4.2.99");
    EXPECT_EQ(justBelow("4.0.0"), "3.99.99");
}

// ---------------------------------------------------------------------------
// The catalogue: tag and minimum version of every element class, and of every
// object of the classes whose objects carry their own.

struct ElementFacts
{
    QString tag;
    QVersionNumber minimumVersion;
};

template <typename T>
ElementFacts factsOf(const Base<T> &element)
{
    // Works for any Base<T>: the tag comes from elementName and the minimum from minimalVersion.
    return {element.elementName(), element.minimalVersion()};
}

struct CatalogueRow
{
    const char *label;
    const char *tag;
    // Empty: the element has no minimum version.
    std::string minimumVersion;
    // Called with the shared default document on each run, so an element is looked up only when
    // its row runs.
    std::function<ElementFacts(const ImagePreferences &)> facts;
};

// gtest prints a parameter through this in failure messages; it prints the label only, since a
// std::function has no readable form.
void PrintTo(const CatalogueRow &row, std::ostream *out)
{
    *out << row.label;
}

const ImagePreferences &defaultDocument()
{
    // A function-local static is built once, on first use, and shared by every row; being const,
    // no row can change what another row sees.
    static const ImagePreferences document;
    return document;
}

class Catalogue : public testing::TestWithParam<CatalogueRow>
{};

// Whether a document of `version` knows the element.
bool knownAt(const ElementFacts &facts, const std::string &version)
{
    // Compares the parsed version with the element's minimum; a null minimum is handled by the
    // caller before this is reached.
    return parseXmlVersion(QString::fromStdString(version)) >= facts.minimumVersion;
}

TEST_P(Catalogue, elementExistsExactlyFromItsMinimumVersion)
{
    const CatalogueRow &row = GetParam();
    // An element with no minimum must report a null version. Any other element must be known at
    // its threshold and unknown at the nearest version below it, so a threshold moved either way
    // fails.
    const ElementFacts facts = row.facts(defaultDocument());
    EXPECT_EQ(facts.tag.toStdString(), row.tag);
    if (row.minimumVersion.empty()) {
        EXPECT_TRUE(facts.minimumVersion.isNull()) << facts.minimumVersion.toString().toStdString();
        return;
    }
    EXPECT_TRUE(knownAt(facts, row.minimumVersion)) << "unknown at " << row.minimumVersion;
    EXPECT_FALSE(knownAt(facts, justBelow(row.minimumVersion))) << "known at " << justBelow(row.minimumVersion);
}

template <typename Member>
std::function<ElementFacts(const ImagePreferences &)> member(Member member)
{
    // std::invoke on a pointer to member yields the member of the given document, and factsOf
    // reads it from there.
    return [member](const ImagePreferences &document) { return factsOf(std::invoke(member, document)); };
}

template <typename Element>
std::function<ElementFacts(const ImagePreferences &)> built(std::function<Element()> build)
{
    // Builds a fresh object on each call and ignores the document; this serves element types read
    // as list items or built alone.
    return [build](const ImagePreferences &) { return factsOf(build()); };
}

const GUISettings &gui(const ImagePreferences &document)
{
    return document.settings.gui;
}

// The same tag can carry different minimums: the top-level hardware_tests has none, but the one
// under the external device service starts at 4.3.0, and the three "timeout" elements under
// different dialogs have none. A connection built new or from values carries 4.10.0.
INSTANTIATE_TEST_SUITE_P(
    Elements, Catalogue,
    testing::Values(
        CatalogueRow{"XmlVersion", "kelmora", "", member(&ImagePreferences::header)},
        CatalogueRow{"ProductVersion", "version", "", member(&ImagePreferences::productVersion)},
        CatalogueRow{"Integrity", "integrity", "", member(&ImagePreferences::integrity)},
        CatalogueRow{"HardwareTestsData", "hardware_tests", "", member(&ImagePreferences::hardwareTests)},
        CatalogueRow{"ProcessStandardData", "standard", "",
                     built<ProcessStandardData>([] { return ProcessStandardData(); })},
        CatalogueRow{"NetworkData", "network", "", member(&ImagePreferences::network)},
        CatalogueRow{"NetworkSecurityData", "network_security", "3.5.0", member(&ImagePreferences::networkSecurity)},
        CatalogueRow{"NetworkShareData", "network_share", "4.6.0", member(&ImagePreferences::networkShare)},
        CatalogueRow{"ProxyData", "proxy", "", member(&ImagePreferences::proxy)},
        CatalogueRow{"MCData", "mc", "", member(&ImagePreferences::mc)},
        CatalogueRow{"WorkflowData", "workflow", "3.5.0", member(&ImagePreferences::workflow)},
        CatalogueRow{"ErasureData", "erasure", "", member(&ImagePreferences::erasure)},
        CatalogueRow{"FingerprintData", "fingerprint", "", member(&ImagePreferences::fingerprint)},
        CatalogueRow{"BootableReportData", "bootable_report", "", member(&ImagePreferences::bootableReport)},
        CatalogueRow{"FormatDiskData", "format_disk", "", member(&ImagePreferences::formatDisk)},
        CatalogueRow{"SpinDownIdleDiskData", "spin_down_idle_disk", "3.3.0",
                     member(&ImagePreferences::spinDownIdleDisk)},
        CatalogueRow{"RaidData", "raid", "", member(&ImagePreferences::raid)},
        CatalogueRow{"HotplugData", "hotplug", "", member(&ImagePreferences::hotplug)},
        CatalogueRow{"ExternalDeviceServiceData", "external_device_service", "4.2.0",
                     member(&ImagePreferences::externalDeviceService)},
        CatalogueRow{"ImageData", "image", "", member(&ImagePreferences::image)},
        CatalogueRow{"CustomerData", "customer_data", "", member(&ImagePreferences::customerData)},
        CatalogueRow{"Settings", "settings", "", member(&ImagePreferences::settings)},
        CatalogueRow{"CustomField", "custom_field", "", built<CustomField>([] { return CustomField(); })},
        CatalogueRow{"SkipSector", "exclude_verification_range", "", built<SkipSector>([] { return SkipSector(); })},
        CatalogueRow{"ReportData", "report", "", member(&ImagePreferences::report)},
        CatalogueRow{"WirelessData", "wireless", "", member(&ImagePreferences::wireless)},
        CatalogueRow{"CDEjectData", "cd_eject", "", member(&ImagePreferences::cdEject)},
        CatalogueRow{"SystemShutdownData", "system_shutdown", "", member(&ImagePreferences::systemShutdown)},
        CatalogueRow{"SystemRestartData", "system_restart", "", member(&ImagePreferences::systemRestart)},
        CatalogueRow{"DeviceEnrollmentDetectionData", "device_enrollment_detection", "4.3.0",
                     member(&ImagePreferences::deviceEnrollmentDetection)},
        CatalogueRow{"VNCRemoteData", "vnc_remote", "4.7.0", member(&ImagePreferences::vncRemote)},
        CatalogueRow{"RemoteUiData", "remote_ui", "", member(&ImagePreferences::remoteUi)},
        CatalogueRow{"NvmeOverFabrics", "nvme_over_fabrics", "4.10.0", member(&ImagePreferences::nvmeOverFabrics)},
        CatalogueRow{"GUISettings", "gui", "", [](const ImagePreferences &d) { return factsOf(gui(d)); }},
        CatalogueRow{"ErasureConsoleData", "erasure_console", "",
                     [](const ImagePreferences &d) { return factsOf(gui(d).erasureConsole); }},
        CatalogueRow{"ReportViewData", "report_view", "",
                     [](const ImagePreferences &d) { return factsOf(gui(d).reportView); }},
        CatalogueRow{"ErasureSettingsData", "erasure_settings", "4.0.0",
                     [](const ImagePreferences &d) { return factsOf(gui(d).erasureSettings); }},
        CatalogueRow{"ScreensaverData", "screensaver", "",
                     [](const ImagePreferences &d) { return factsOf(gui(d).screensaver); }},
        CatalogueRow{"HexviewerData", "hexviewer", "",
                     [](const ImagePreferences &d) { return factsOf(gui(d).hexviewer); }},
        CatalogueRow{"ControllerModeData", "reconfigure_controller_mode", "4.4.0",
                     [](const ImagePreferences &d) { return factsOf(gui(d).controllerMode); }},
        CatalogueRow{"ControllerModeTimeoutData", "timeout", "",
                     [](const ImagePreferences &d) { return factsOf(gui(d).controllerMode.timeout); }},
        CatalogueRow{"SidBlockDialogData", "disable_sid_block_authentication", "4.5.0",
                     [](const ImagePreferences &d) { return factsOf(gui(d).sidBlockDialog); }},
        CatalogueRow{"SidBlockDialogTimeoutData", "timeout", "",
                     [](const ImagePreferences &d) { return factsOf(gui(d).sidBlockDialog.timeout); }},
        CatalogueRow{"TpmClearDialogData", "clear_tpm", "4.6.0",
                     [](const ImagePreferences &d) { return factsOf(gui(d).tpmClearDialog); }},
        CatalogueRow{"TpmClearDialogTimeoutData", "timeout", "",
                     [](const ImagePreferences &d) { return factsOf(gui(d).tpmClearDialog.timeout); }},
        CatalogueRow{"AccessibilityData", "accessibility", "",
                     [](const ImagePreferences &d) { return factsOf(gui(d).accessibility); }},
        CatalogueRow{"DriveSelfTestData", "drive_self_test", "",
                     [](const ImagePreferences &d) { return factsOf(d.erasure.driveSelfTest); }},
        CatalogueRow{"ErasureRemappingData", "remapped", "",
                     [](const ImagePreferences &d) { return factsOf(d.erasure.remapped); }},
        CatalogueRow{"ErasureRule", "rule", "", built<ErasureRule>([] { return ErasureRule(); })},
        CatalogueRow{"CustomSignatureData", "custom_signature", "3.4.0",
                     [](const ImagePreferences &d) { return factsOf(d.report.customSignature); }},
        CatalogueRow{"ChromebookHardwareTestsData", "hardware_tests", "4.3.0",
                     [](const ImagePreferences &d) { return factsOf(d.externalDeviceService.hardwareTests); }},
        CatalogueRow{"NvmeOverFabricConnection new", "connection", "4.10.0",
                     built<NvmeOverFabricConnection>([] { return NvmeOverFabricConnection(); })},
        CatalogueRow{"NvmeOverFabricConnection from values", "connection", "4.10.0",
                     built<NvmeOverFabricConnection>([] {
                         // Built from values, the connection reports the same minimum as one built
                         // new.
                         return NvmeOverFabricConnection("10.0.0.1", 4420, NvmeOverFabricsProtocolType{});
                     })},
        CatalogueRow{"NvmeOverFabricConnection read", "connection", "", built<NvmeOverFabricConnection>([] {
                         const QByteArray xml("<connection/>");
                         QXmlStreamReader reader(xml);
                         // Moves the reader onto <connection>, which the constructor expects to be
                         // current; a connection read this way reports no minimum of its own.
                         reader.readNextStartElement();
                         return NvmeOverFabricConnection(reader);
                     })}),
    testName<CatalogueRow>);

// Objects of one class can carry their own minimum: the identity and password of network_security
// start at 3.9.0, while every other username and password shown here has none.
INSTANTIATE_TEST_SUITE_P(
    Objects, Catalogue,
    testing::Values(
        CatalogueRow{"fail_on_erasure_errors", "fail_on_erasure_errors", "",
                     [](const ImagePreferences &d) { return factsOf(d.erasure.failOnErasureErrors); }},
        CatalogueRow{"fail_on_read_errors", "fail_on_read_errors", "",
                     [](const ImagePreferences &d) { return factsOf(d.erasure.failOnReadErrors); }},
        CatalogueRow{"fail_on_low_erasure_speed", "fail_on_low_erasure_speed", "3.3.0",
                     [](const ImagePreferences &d) { return factsOf(d.erasure.failOnLowErasureSpeed); }},
        CatalogueRow{"fail_on_timeout", "fail_on_timeout", "4.6.0",
                     [](const ImagePreferences &d) { return factsOf(d.erasure.failOnTimeout); }},
        CatalogueRow{"network_security identity", "identity", "3.9.0",
                     [](const ImagePreferences &d) { return factsOf(d.networkSecurity.identity); }},
        CatalogueRow{"network_security password", "password", "3.9.0",
                     [](const ImagePreferences &d) { return factsOf(d.networkSecurity.password); }},
        CatalogueRow{"proxy_username", "proxy_username", "",
                     [](const ImagePreferences &d) { return factsOf(d.proxy.proxyUsername); }},
        CatalogueRow{"proxy_password", "proxy_password", "",
                     [](const ImagePreferences &d) { return factsOf(d.proxy.proxyPassword); }},
        CatalogueRow{"vnc_remote password", "password", "",
                     [](const ImagePreferences &d) { return factsOf(d.vncRemote.password); }},
        CatalogueRow{"wireless ssid", "ssid", "", [](const ImagePreferences &d) { return factsOf(d.wireless.ssid); }},
        CatalogueRow{"wireless password", "password", "",
                     [](const ImagePreferences &d) { return factsOf(d.wireless.password); }},
        CatalogueRow{"mc username", "username", "", [](const ImagePreferences &d) { return factsOf(d.mc.username); }},
        CatalogueRow{"mc password", "password", "", [](const ImagePreferences &d) { return factsOf(d.mc.password); }},
        CatalogueRow{"network_share username", "username", "",
                     [](const ImagePreferences &d) { return factsOf(d.networkShare.username); }},
        CatalogueRow{"network_share password", "password", "",
                     [](const ImagePreferences &d) { return factsOf(d.networkShare.password); }}),
    testName<CatalogueRow>);

// The Chromebook tests keep minimum versions as data that no version step
// applies; the data still has to say what the product's tests need.
TEST(ChromebookTests, keepTheirMinimumVersionsAsData)
{
    // Compared with the whole map, so an added key, a missing key or a different version string
    // fails.
    const std::map<std::string, QString> expected{{"display", QStringLiteral("4.6.0")},
                                                  {"keyboard", QStringLiteral("4.6.0")},
                                                  {"pointing_devices", QStringLiteral("4.6.0")},
                                                  {"webcam", QStringLiteral("4.6.0")}};
    EXPECT_EQ(ChromebookHardwareTestsData().testMinimumVersions(), expected);
}

// ---------------------------------------------------------------------------
// The gates inside the sections, the document writer and the restrictions
// pass: a document of each version is read, brought into shape and written,
// and xmllint asks the written bytes whether the gated part is there.

enum class Gate {
    From,  // present from the threshold on
    Until, // present only below the threshold
};

struct GateRow
{
    const char *label;
    std::string threshold;
    Gate gate;
    // What the written document answers, as an XPath expression.
    std::string xpath;
    // Content of "configuration" that the gate needs to show.
    std::string configuration;
};

void PrintTo(const GateRow &row, std::ostream *out)
{
    *out << row.label;
}

// Builds a document whose header holds the version, and an empty version leaves the attribute
// empty; it parses, writes, and has xmllint evaluate boolean(xpath) on the written bytes.
// shellQuote keeps the quotes and brackets of the XPath away from the shell.
bool writtenDocumentAnswers(const std::string &version, const GateRow &row)
{
    const auto document = testdocument::parse("<root><kelmora type=\"orvik-preferences\" version=\"" + version
                                              + "\"/><configuration>" + row.configuration + "</configuration></root>");
    const std::string xml = testdocument::toXml(*document);
    const auto result =
        testsupport::runCommand("xmllint --xpath " + testsupport::shellQuote("boolean(" + row.xpath + ")") + " -", xml);
    // A non-zero exit, from a bad XPath or unreadable output, fails the row instead of passing
    // silently as false.
    EXPECT_EQ(result.exitCode, 0) << row.xpath;
    // xmllint prints "true" or "false" for a boolean, and rfind from position 0 is a starts-with
    // test.
    return result.output.rfind("true", 0) == 0;
}

class FieldGates : public testing::TestWithParam<GateRow>
{};

TEST_P(FieldGates, partIsWrittenExactlyOnItsSideOfTheThreshold)
{
    const GateRow &row = GetParam();
    const bool from = row.gate == Gate::From;
    // A From row must answer true at its threshold and false just below it; an Until row answers
    // the opposite at each point.
    EXPECT_EQ(writtenDocumentAnswers(row.threshold, row), from) << "at " << row.threshold;
    EXPECT_EQ(writtenDocumentAnswers(justBelow(row.threshold), row), !from) << "at " << justBelow(row.threshold);
}

// A document without a version stands below every threshold.
TEST_P(FieldGates, unversionedDocumentTakesTheSideBelowTheThreshold)
{
    const GateRow &row = GetParam();
    // A From row expects false here and an Until row expects true.
    EXPECT_EQ(writtenDocumentAnswers("", row), row.gate == Gate::Until);
}

// Every XPath below is absolute, starting at the configuration element.
const std::string configurationPath = "/root/configuration/";

std::string hardwareTest(const std::string &key)
{
    // Matches a test element whose text equals the key.
    return configurationPath + "hardware_tests/test[.='" + key + "']";
}

std::string selectedProcess(const std::string &type)
{
    // All four types are written each time; item == type compares content through std::string, so
    // only the matching entry gets selected="true".
    const char *const types[] = {"workflow", "auto", "semi", "manual"};
    std::string items;
    for (const char *item : types)
        items += std::string("<process") + (item == type ? " selected=\"true\"" : "") + ">" + item + "</process>";
    return "<processes type=\"array\" key=\"process\">" + items + "</processes>";
}

std::string settingsWithConsole(const std::string &controlType)
{
    return "<settings><gui><erasure_console>" + controlType + "</erasure_console></gui></settings>";
}

// Below 4.4.0 the whole exclusion list is missing, so the comment row is false; from 4.4.0 the
// 300-character comment is written cut to 256. The adapters row needs an empty array element with
// no child nodes. tls must survive as a selected protocol only from 4.9.0, and the mc address and
// local entries exist only below their thresholds.
INSTANTIATE_TEST_SUITE_P(
    Gates, FieldGates,
    testing::Values(
        // The document's own lists.
        GateRow{"verification_standards", "4.4.0", Gate::From, configurationPath + "verification_standards", ""},
        GateRow{"exclude_verification_ranges", "4.4.0", Gate::From, configurationPath + "exclude_verification_ranges",
                ""},
        GateRow{"exclude_verification_range comment cut", "4.4.0", Gate::From,
                configurationPath
                    + "exclude_verification_ranges/exclude_verification_range[string-length(comment)=256]",
                "<exclude_verification_ranges type=\"array\" key=\"exclude_verification_range\">"
                "<exclude_verification_range><comment>"
                    + std::string(300, 'c') + "</comment></exclude_verification_range></exclude_verification_ranges>"},
        GateRow{"adapters", "4.0.0", Gate::From,
                configurationPath + "adapters[@type='array' and @key='adapter' and not(node())]", ""},
        // Networking.
        GateRow{"network looping", "4.4.0", Gate::From, configurationPath + "network/looping", ""},
        GateRow{"network vlan", "3.9.0", Gate::From, configurationPath + "network/vlan", ""},
        GateRow{"network_security tls", "4.9.0", Gate::From,
                configurationPath + "network_security/protocols/protocol[.='tls']",
                "<network_security><protocols type=\"array\" key=\"protocol\"><protocol>peap</protocol>"
                "<protocol selected=\"true\">tls</protocol></protocols></network_security>"},
        GateRow{"mc address", "3.3.0", Gate::Until, configurationPath + "mc/address", ""},
        GateRow{"mc local", "4.6.0", Gate::Until, configurationPath + "mc/local", ""},
        GateRow{"mc validate_remote_certificate", "3.8.0", Gate::From,
                configurationPath + "mc/validate_remote_certificate", ""},
        GateRow{"workflow offline", "4.5.0", Gate::From, configurationPath + "workflow/@offline", ""},
        // Erasure, devices and reporting.
        GateRow{"erasure max_simultaneous_erasures", "3.3.0", Gate::From,
                configurationPath + "erasure/max_simultaneous_erasures", ""},
        GateRow{"erasure action_if_not_possible", "4.5.0", Gate::From,
                configurationPath + "erasure/action_if_not_possible", ""},
        GateRow{"erasure use_write_same", "4.10.0", Gate::From, configurationPath + "erasure/use_write_same", ""},
        GateRow{"custom_field show_in_editor", "4.6.1", Gate::From,
                configurationPath + "custom_fields/custom_field/@show_in_editor",
                "<custom_fields type=\"array\" key=\"custom_field\"><custom_field type=\"input\">"
                "<name>site</name><title>Site</title></custom_field></custom_fields>"},
        GateRow{"custom_field show_in_editor kept", "4.6.1", Gate::From,
                configurationPath + "custom_fields/custom_field/@show_in_editor='true'",
                "<custom_fields type=\"array\" key=\"custom_field\"><custom_field show_in_editor=\"true\">"
                "<title>T</title></custom_field></custom_fields>"},
        GateRow{"external_device_service https_port", "4.7.0", Gate::From,
                configurationPath + "external_device_service/https_port", ""},
        GateRow{"report drive_life_estimation", "4.6.0", Gate::From, configurationPath + "report/drive_life_estimation",
                ""},
        // The product's user interface.
        GateRow{"gui erasure_view", "4.6.0", Gate::From, configurationPath + "settings/gui/erasure_view", ""},
        GateRow{"gui drive_selection_percentage", "4.4.0", Gate::From,
                configurationPath + "settings/gui/drive_selection_percentage", ""},
        GateRow{"gui scale_factor", "4.6.0", Gate::From, configurationPath + "settings/gui/scale_factor", ""},
        GateRow{"gui accessibility", "4.9.0", Gate::From, configurationPath + "settings/gui/accessibility", ""},
        GateRow{"gui sound_level", "4.10.0", Gate::From, configurationPath + "settings/gui/sound_level", ""},
        // Hardware tests.
        GateRow{"test battery_discharge", "3.5.0", Gate::From, hardwareTest("battery_discharge"), ""},
        GateRow{"test bios_logo", "4.3.0", Gate::From, hardwareTest("bios_logo"), ""},
        GateRow{"test sim_presence", "4.5.0", Gate::From, hardwareTest("sim_presence"), ""},
        GateRow{"test touchscreen", "4.6.0", Gate::From, hardwareTest("touchscreen"), ""},
        GateRow{"test microphone", "4.7.0", Gate::From, hardwareTest("microphone"), ""},
        GateRow{"test speaker", "4.7.0", Gate::From, hardwareTest("speaker"), ""},
        GateRow{"test network", "4.7.0", Gate::From, hardwareTest("network"), ""},
        GateRow{"battery test automatic", "4.8.0", Gate::Until, hardwareTest("battery") + "/@auto='true'", ""},
        // The restrictions pass.
        GateRow{"workflow process type", "3.5.0", Gate::From,
                configurationPath + "processes/process[@selected='true']='workflow'", selectedProcess("workflow")},
        GateRow{"jobspec erasure console", "4.0.0", Gate::Until,
                configurationPath + "settings/gui/erasure_console='jobspec'",
                selectedProcess("manual") + settingsWithConsole("jobspec")},
        GateRow{"combined erasure console", "4.1.0", Gate::From,
                configurationPath + "settings/gui/erasure_console='combined'",
                selectedProcess("workflow") + settingsWithConsole("combined")},
        GateRow{"verifier mc erasure console", "4.6.0", Gate::From,
                configurationPath + "settings/gui/erasure_console='mc'",
                selectedProcess("manual")
                    + "<verification_standards type=\"array\" key=\"standard\"><standard "
                      "id=\"check\"/></verification_standards>"
                    + settingsWithConsole("mc")}),
    testName<GateRow>);

// A minimum version gates what a section holds, never the section itself:
// documents of every version, the unversioned one included, write it.
TEST(SectionMinimumVersions, neverWithholdTheSectionItself)
{
    // The last entry demands fail_on_timeout with exactly threshold="1" and the text "false".
    const std::string sections[] = {"spin_down_idle_disk",
                                    "workflow",
                                    "nvme_over_fabrics",
                                    "network_share",
                                    "vnc_remote",
                                    "settings/gui/erasure_settings",
                                    "settings/gui/clear_tpm",
                                    "erasure/fail_on_timeout[@threshold='1' and .='false']"};
    // These versions include the unversioned one and several below a section's own minimum, for
    // example 3.2.0, which is below 3.3.0 for spin_down_idle_disk, and 4.4.0, which is below
    // 4.10.0 for nvme_over_fabrics.
    for (const char *version : {"", "3.2.0", "4.0.0", "4.3.0", "4.4.0", "4.6.1", "4.10.0"}) {
        for (const std::string &section : sections) {
            // writtenDocumentAnswers reads only the xpath and the empty configuration of this row;
            // the version is passed to it separately.
            const GateRow row{"", version, Gate::From, configurationPath + section, ""};
            EXPECT_TRUE(writtenDocumentAnswers(version, row)) << "at \"" << version << "\": " << section;
        }
    }
}

} // namespace
