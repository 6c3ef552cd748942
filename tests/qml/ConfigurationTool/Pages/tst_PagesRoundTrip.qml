import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// Showing every page over a document whose settings are far from the defaults,
// and moving the focus through every field the pages show, found from their
// item tree, without editing anything, must not change a single preference.
TestCase {
    id: testCase
    name: "PagesRoundTrip"
    when: windowShown
    visible: true
    width: 1600
    height: 900

    Component {
        id: pagesComponent
        Row {
            GeneralPage { width: 150; height: 900 }
            ProcessPage { width: 150; height: 900 }
            WorkflowPage { width: 150; height: 900 }
            SecurityPage { width: 150; height: 900 }
            VerificationPage { width: 150; height: 900 }
            HardwareTestsPage { width: 150; height: 900 }
            ReportPage { width: 150; height: 900 }
            CustomFieldsPage { width: 150; height: 900 }
            CommunicationPage { width: 150; height: 900 }
            NetworkingPage { width: 150; height: 900 }
            OSPage { width: 100; height: 900 }
        }
    }

    readonly property string configuration: Support.devicesConfiguration(
        "<settings><gui><erasure_console>local</erasure_console>"
        + "<report_view locked=\"true\">advanced</report_view><erasure_settings locked=\"true\"/>"
        + "<show_customer>true</show_customer><show_operator>true</show_operator>"
        + "<drive_selection_percentage>30</drive_selection_percentage>"
        + "<disable_sid_block_authentication><timeout enabled=\"true\">120</timeout>"
        + "<default_focus_on_proceed>true</default_focus_on_proceed></disable_sid_block_authentication>"
        + "</gui></settings>"
        + "<external_device_service><enabled>true</enabled><port>8080</port><https_port>8443</https_port>"
        + "<hardware_tests enabled=\"true\"><test enabled=\"true\" passes=\"3\">memory</test></hardware_tests>"
        + "</external_device_service>")

    function test_loadAndSaveWithoutEditsChangeNoPreference_data() {
        var shown = ["sidBlockTimeout", "driveSelectPercent", "passes", "hotplugTimeout", "httpPort"]
        return [{ tag: "4.6", version: "4.6", shown: shown },
                { tag: "4.10", version: "4.10", shown: shown.concat(["httpsPort"]) }]
    }

    function test_loadAndSaveWithoutEditsChangeNoPreference(data) {
        var url = TestImages.image(TestImages.preferencesXml(data.version, configuration))
        verify(TestImages.load(CT.model, url))
        verify(CT.model.report.perDrive)
        verify(CT.model.externalDeviceService.enabled)
        var saved = Support.savedPreferences(testCase, TestImages, CT.model, url, pagesComponent, function (pages) {
            waitForRendering(pages)
            var fields = Support.focusableItems(pages)
            // The fields this document's settings bring out are among them.
            var names = data.shown
            for (var i = 0; i < names.length; ++i) {
                var inside = [].concat.apply([], Support.findAllByName(pages, names[i]).map(function (named) {
                    return Support.focusableItems(named)
                }))
                verify(inside.some(function (field) { return fields.indexOf(field) >= 0 }), names[i])
            }
            verify(fields.length > 60, fields.length)
            Support.passThrough(fields, pages)
        })
        verify(saved)
        verify(saved[0].length > 0)
        compare(saved[1], saved[0])
    }
}
