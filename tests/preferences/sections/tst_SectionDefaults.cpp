// What a document without their elements writes for the sections
// BootableReportData, CDEjectData, ControllerModeData, CustomerData,
// DeviceEnrollmentDetectionData, ExternalDeviceServiceData, FingerprintData,
// FormatDiskData, HotplugData, NvmeOverFabrics, RaidData, ReportData and
// SpinDownIdleDiskData, at every version.
#include "BootableReportData.h"
#include "CDEjectData.h"
#include "ControllerModeData.h"
#include "CustomerData.h"
#include "DeviceEnrollmentDetectionData.h"
#include "ExternalDeviceServiceData.h"
#include "FingerprintData.h"
#include "FormatDiskData.h"
#include "HotplugData.h"
#include "NvmeOverFabrics.h"
#include "RaidData.h"
#include "ReportData.h"
#include "SectionFragments.h"
#include "SpinDownIdleDiskData.h"

#include <gtest/gtest.h>

using namespace orvik::image_preferences;
using testsections::Fragment;
using testsections::lifeOf;
using testsections::SectionFragments;

namespace {

// What a document whose element is missing writes for each section, after the
// document's fix-up: the defaults, with the version-gated children only where
// the version reaches their threshold. A section's own minimum version never
// withholds it.
std::vector<Fragment> defaultsAt(const std::string &version, bool driveLifeEstimation, bool httpsPort)
{
    // The two version-gated lines are built once here. Each is used both inside the expected text
    // and in the list passed as the fragment's last field, so the two copies stay identical byte
    // for byte.
    const std::string driveLifeLine = "  <drive_life_estimation>false</drive_life_estimation>\n";
    const std::string httpsPortLine = "  <https_port>443</https_port>\n";
    // Labels carry the version because each section appears once per version in the combined
    // table, for example "ReportData default at 4.6.0", which keeps the parameterised test names
    // distinct.
    const auto label = [&version](const char *section) { return std::string(section) + " default at " + version; };
    // Yields a one-element list holding the line when the flag is set, and an empty list
    // otherwise. Only the ReportData and ExternalDeviceServiceData fragments use it, as their last
    // field, since theirs are the only outputs here that depend on the version.
    const auto gone = [](bool written, const std::string &line) {
        return written ? std::vector<std::string>{line} : std::vector<std::string>{};
    };
    // Every fragment has empty input, so each checks what the document writes for a section it
    // never mentioned. An empty list such as the NvmeOverFabrics connections is written as a
    // self-closing element that keeps its type and key attributes. RaidData writes
    // kill_logical_disks true beside show_logical_disks false, the same inverse pairing the
    // small-section RaidData fragment expects.
    return {
        {label("FormatDiskData"),
         lifeOf<FormatDiskData>(),
         version,
         "",
         "\n<format_disk>\n  <enabled>false</enabled>\n  <type>exfat</type>\n</format_disk>\n",
         {}},
        {label("CDEjectData"),
         lifeOf<CDEjectData>(),
         version,
         "",
         "\n<cd_eject>\n  <after_boot>false</after_boot>\n  <after_erasure>false</after_erasure>\n"
         "  <after_report>false</after_report>\n  <at_shutdown>false</at_shutdown>\n</cd_eject>\n",
         {}},
        {label("CustomerData"),
         lifeOf<CustomerData>(),
         version,
         "",
         "\n<customer_data>\n  <business_location></business_location>\n  <customer_license></customer_license>\n"
         "  <erasure_person></erasure_person>\n  <erasure_provider></erasure_provider>\n"
         "  <business_name></business_name>\n</customer_data>\n",
         {}},
        {label("DeviceEnrollmentDetectionData"),
         lifeOf<DeviceEnrollmentDetectionData>(),
         version,
         "",
         "\n<device_enrollment_detection>\n  <persistent_software>false</persistent_software>\n"
         "</device_enrollment_detection>\n",
         {}},
        {label("FingerprintData"),
         lifeOf<FingerprintData>(),
         version,
         "",
         "\n<fingerprint>\n  <enabled>false</enabled>\n  <location>0</location>\n</fingerprint>\n",
         {}},
        {label("HotplugData"),
         lifeOf<HotplugData>(),
         version,
         "",
         "\n<hotplug>\n  <enabled>false</enabled>\n  <timeout>0</timeout>\n</hotplug>\n",
         {}},
        {label("RaidData"),
         lifeOf<RaidData>(),
         version,
         "",
         "\n<raid>\n  <show_logical_disks>false</show_logical_disks>\n  "
         "<enable_passthrough>false</enable_passthrough>\n"
         "  <kill_logical_disks>true</kill_logical_disks>\n</raid>\n",
         {}},
        {label("SpinDownIdleDiskData"),
         lifeOf<SpinDownIdleDiskData>(),
         version,
         "",
         "\n<spin_down_idle_disk>\n  <enabled>false</enabled>\n</spin_down_idle_disk>\n",
         {}},
        {label("BootableReportData"),
         lifeOf<BootableReportData>(),
         version,
         "",
         "\n<bootable_report>\n  <enabled>false</enabled>\n</bootable_report>\n",
         {}},
        {label("NvmeOverFabrics"),
         lifeOf<NvmeOverFabrics>(),
         version,
         "",
         "\n<nvme_over_fabrics enabled=\"false\" type=\"array\" key=\"connection\"/>\n",
         {}},
        {label("ControllerModeData"),
         lifeOf<ControllerModeData>(),
         version,
         "",
         "\n<reconfigure_controller_mode>\n  <timeout enabled=\"false\">30</timeout>\n"
         "  <default_focus_on_proceed>false</default_focus_on_proceed>\n</reconfigure_controller_mode>\n",
         {}},
        {label("ReportData"), lifeOf<ReportData>(), version, "",
         "\n<report>\n  <per_drive>false</per_drive>\n  <auto_backup>false</auto_backup>\n"
         "  <extensions type=\"array\" key=\"extension\"/>\n  <utc_offset>0</utc_offset>\n"
         "  <network_info>false</network_info>\n  <custom_signature>\n    <enabled>false</enabled>\n"
         "    <label></label>\n  </custom_signature>\n"
             + (driveLifeEstimation ? driveLifeLine : "") + "</report>\n",
         gone(driveLifeEstimation, driveLifeLine)},
        {label("ExternalDeviceServiceData"), lifeOf<ExternalDeviceServiceData>(), version, "",
         "\n<external_device_service>\n  <enabled>false</enabled>\n  <port>80</port>\n"
             + (httpsPort ? httpsPortLine : "")
             + "  <hardware_tests type=\"array\" key=\"test\" enabled=\"false\">\n"
               "    <test enabled=\"false\" threshold=\"60\">battery</test>\n"
               "    <test enabled=\"false\" threshold=\"50\" duration=\"600\">battery_discharge</test>\n"
               "    <test enabled=\"false\">keyboard</test>\n"
               "    <test enabled=\"false\" passes=\"0\">memory</test>\n"
               "    <test enabled=\"false\">cpu</test>\n"
               "    <test enabled=\"false\">display</test>\n"
               "    <test enabled=\"false\">pointing_devices</test>\n"
               "    <test enabled=\"false\">webcam</test>\n"
               "  </hardware_tests>\n</external_device_service>\n",
         gone(httpsPort, httpsPortLine)},
    };
}

// Concatenates one table per version. Neither gated line appears at 3.2.0 or 4.5.0,
// drive_life_estimation appears from 4.6.0, and https_port is added at 4.7.0, so each line is
// checked at a version that omits it and at one that writes it.
std::vector<Fragment> defaultsAtEveryVersion()
{
    std::vector<Fragment> all;
    // The braced list holds the four tables by value, and auto&& binds each in turn. Their
    // fragments, 13 per table, are appended in version order, giving 52 in all.
    for (auto &&table : {defaultsAt("3.2.0", false, false), defaultsAt("4.5.0", false, false),
                         defaultsAt("4.6.0", true, false), defaultsAt("4.7.0", true, true)})
        all.insert(all.end(), table.begin(), table.end());
    return all;
}

// Runs the shared fragment fixture once per default fragment, so a failure names both the section
// and the version through its label.
INSTANTIATE_TEST_SUITE_P(Defaults, SectionFragments, ::testing::ValuesIn(defaultsAtEveryVersion()));

} // namespace
