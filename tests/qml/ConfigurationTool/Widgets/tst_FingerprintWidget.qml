import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The fingerprint's sector against the real controller: the field judges its
// text against the range the bootable report sets, and a focus change writes
// only a sector in range.
TestCase {
    id: testCase
    name: "FingerprintWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; FingerprintWidget {} }

    function loadWith(version, bootableReport) {
        verify(Support.load(TestImages, CT.model, version,
                            "<fingerprint><enabled>true</enabled><location>4096</location></fingerprint>"
                            + "<bootable_report><enabled>" + bootableReport + "</enabled></bootable_report>"))
        return createTemporaryObject(widgetComponent, testCase)
    }

    function test_hintsFollowTheRange_data() {
        return [
            { tag: "4.3 empty", version: "4.3", report: true, text: "", hint: "This field is required" },
            { tag: "4.3 below report", version: "4.3", report: true, text: "199",
              hint: "Please enter a value between 200 and 999999999999" },
            { tag: "4.10 below report", version: "4.10", report: true, text: "12",
              hint: "Please enter a value between 200 and 999999999999" },
            { tag: "4.10 no report", version: "4.10", report: false, text: "12", hint: "" },
            { tag: "4.10 leading zero", version: "4.10", report: false, text: "0200", hint: "Please enter a valid number" },
            { tag: "4.10 top", version: "4.10", report: true, text: "999999999999", hint: "" }
        ]
    }
    function test_hintsFollowTheRange(data) {
        var widget = loadWith(data.version, data.report)
        var field = Support.findByName(widget, "location")
        compare(field.text, "4096")
        compare(field.maximumLength, 12)
        field.text = data.text
        compare(field.errorHint, data.hint)
    }

    function test_focusChangeWritesOnlyASectorInRange() {
        var widget = loadWith("4.10", true)
        var field = Support.findByName(widget, "location")
        var box = Support.findByName(widget, "writeFingerprint")

        field.forceActiveFocus()
        Support.typeInto(field, "123456789012")
        box.forceActiveFocus()
        compare(CT.model.fingerprint.location, 123456789012)

        field.forceActiveFocus()
        Support.typeInto(field, "100")
        box.forceActiveFocus()
        compare(CT.model.fingerprint.location, 123456789012)
        compare(field.text, "123456789012")
    }

    function test_fieldFollowsTheSwitch() {
        var widget = loadWith("4.10", false)
        var field = Support.findByName(widget, "location")
        var box = Support.findByName(widget, "writeFingerprint")
        compare(field.enabled, true)
        mouseClick(box)
        compare(CT.model.fingerprint.enabled, false)
        compare(field.enabled, false)
    }
}
