// The device sections inside a whole document (ExternalDeviceServiceData with
// its ChromebookHardwareTestsData, HardwareTestsData, NvmeOverFabrics,
// CDEjectData, ControllerModeData): read from the fixture and written back byte
// for byte, and repaired by the document's restrictions pass.
#include "DocumentTestUtils.h"
#include "TestSupport.h"
#include "XmlTestUtils.h"

#include <gtest/gtest.h>

using namespace orvik::image_preferences;
using testdocument::parse;
using testdocument::toXml;

namespace {

// The fixture spans many sections beyond the device ones, including non-ASCII strings and a
// negative UTC offset, so one file checks reading of several value kinds at once.
TEST(DeviceSectionsInDocument, FixtureValuesAreReadAndTheDocumentIsWrittenBackByteForByte)
{
    const std::string fixture = testsupport::readFile(testdocument::fixturePath("preferences-4.10.xml"));
    auto document = parse(fixture);
    // An assert rather than an expect, since the field checks below are meaningless on a malformed
    // document.
    ASSERT_FALSE(document->isMalformed());

    EXPECT_EQ(document->formatDisk.type, FormatDiskData::Ntfs);
    EXPECT_EQ(document->fingerprint.location, 4096u);
    EXPECT_EQ(document->hotplug.timeout, 45u);
    EXPECT_TRUE(document->raid.enablePassthrough);
    EXPECT_EQ(document->externalDeviceService.httpsPort, 8443u);
    EXPECT_EQ(document->externalDeviceService.hardwareTests.memory.passes, 3u);
    EXPECT_EQ(document->customerData.businessName, "Grünwald AG");
    EXPECT_EQ(document->settings.gui.controllerMode.timeout.seconds, 120u);
    // The selected report extension is an optional; the expectation spells out an engaged optional
    // holding "xml".
    EXPECT_EQ(document->report.extensions.selectedItem(), std::optional<std::string>("xml"));
    EXPECT_EQ(document->report.utcOffset, -18000);
    EXPECT_EQ(document->report.customSignature.label, "Lab key – Prüfstelle");
    EXPECT_TRUE(document->cdEject.atShutdown);
    EXPECT_TRUE(document->deviceEnrollmentDetection.persistentSoftware);
    EXPECT_EQ(document->nvmeOverFabrics.size(), 3u);

    // Comparing the output with the fixture byte for byte means any change to attribute order,
    // indentation or escaping in a writer breaks this test. xmllint then checks that the output is
    // well-formed.
    const std::string xml = toXml(*document);
    EXPECT_EQ(xml, fixture);
    EXPECT_TRUE(testxml::xmllintAccepts(QByteArray::fromStdString(xml)));
}

// hardware_tests under configuration and hardware_tests under external_device_service fill
// separate lists.
TEST(DeviceSectionsInDocument, ChromebookAndTopLevelTestListsStayApart)
{
    auto document = parse("<root><kelmora version=\"4.10\"/><configuration>"
                          "<hardware_tests enabled=\"true\"><test enabled=\"true\">cpu</test></hardware_tests>"
                          "<external_device_service><hardware_tests enabled=\"false\">"
                          "<test enabled=\"true\">webcam</test></hardware_tests></external_device_service>"
                          "</configuration></root>");
    // The chromebook list has a "cpu" entry even though only the top-level list named it; at()
    // would throw otherwise. That entry stays disabled rather than taking the top-level "true".
    const ChromebookHardwareTestsData &chromebook = document->externalDeviceService.hardwareTests;
    EXPECT_FALSE(chromebook.enabled.get());
    EXPECT_FALSE(chromebook.tests.at("cpu").enabled.get());
    EXPECT_TRUE(chromebook.tests.at("webcam").enabled.get());
}

// Parsing runs the restrictions pass, so the values below are the repaired ones.
TEST(DeviceSectionsInDocument, RestrictionsPassRepairsPortsAndDropsUnusableConnections)
{
    auto document = parse("<root><kelmora version=\"4.10\"/><configuration>"
                          "<external_device_service><port>0</port><https_port>70000</https_port>"
                          "</external_device_service>"
                          "<nvme_over_fabrics enabled=\"true\" type=\"array\" key=\"connection\">"
                          "<connection address=\"10.0.0.1\" port=\"0\" protocol=\"tcp\"/>"
                          "<connection address=\"10.0.0.2\" port=\"4420\" protocol=\"tcp\"/>"
                          "</nvme_over_fabrics><cd_eject><after_boot>true</after_boot></cd_eject>"
                          "</configuration></root>");
    // Port 0 becomes 80, and 70000, beyond the 16-bit port range, becomes 443.
    EXPECT_EQ(document->externalDeviceService.port, 80u);
    EXPECT_EQ(document->externalDeviceService.httpsPort, 443u);
    // The connection with port 0 is removed rather than repaired, leaving only the one on 4420.
    ASSERT_EQ(document->nvmeOverFabrics.size(), 1u);
    EXPECT_EQ(document->nvmeOverFabrics.front().address, "10.0.0.2");
    EXPECT_TRUE(document->cdEject.afterBoot);
}

// 90000 seconds is more than the 86400 of a day. The restrictions pass must keep it, both in the
// parsed value and in the written element.
TEST(DeviceSectionsInDocument, ControllerModeSecondsBeyondADaySurviveTheRestrictionsPass)
{
    const std::string timeout = "<timeout enabled=\"true\">90000</timeout>";
    auto document = parse("<root><kelmora version=\"4.10\"/><configuration><settings><gui>"
                          "<reconfigure_controller_mode>"
                          + timeout + "</reconfigure_controller_mode></gui></settings></configuration></root>");
    EXPECT_EQ(document->settings.gui.controllerMode.timeout.seconds, 90000u);
    EXPECT_NE(toXml(*document).find(timeout), std::string::npos);
}

} // namespace
