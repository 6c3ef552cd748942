import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The device-enrollment switch against the real controller, and the version
// from which the Security page shows it.
TestCase {
    id: testCase
    name: "SecurityDeviceEnrollmentWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; SecurityDeviceEnrollmentWidget {} }
    Component { id: pageComponent; SecurityPage { anchors.fill: parent } }

    function test_showsAndWritesPersistentSoftware_data() {
        return [{ tag: "4.3", version: "4.3" }, { tag: "4.10", version: "4.10" }]
    }
    function test_showsAndWritesPersistentSoftware(data) {
        verify(Support.load(TestImages, CT.model, data.version,
                            "<device_enrollment_detection><persistent_software>true</persistent_software>"
                            + "</device_enrollment_detection>"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        var box = Support.findByName(widget, "persistentSoftware")
        compare(box.checked, true)
        mouseClick(box)
        compare(CT.model.deviceEnrollmentDetection.persistentSoftwareEnabled, false)
        compare(box.checked, false)
    }

    function test_securityPageShowsItFrom43_data() {
        return [{ tag: "4.2", version: "4.2", shown: false }, { tag: "4.3", version: "4.3", shown: true },
                { tag: "4.10", version: "4.10", shown: true }]
    }
    function test_securityPageShowsItFrom43(data) {
        verify(Support.load(TestImages, CT.model, data.version))
        var page = createTemporaryObject(pageComponent, testCase)
        compare(Support.findByName(page, "persistentSoftware").visible, data.shown)
    }
}
