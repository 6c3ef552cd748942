import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The hardware-test table against the real controller, with documents of
// three product versions made into images with xorriso.
TestCase {
    id: testCase
    name: "HardwareTestsWidget"
    when: windowShown
    visible: true
    width: 1400
    height: 900

    readonly property var hardwareTests: CT.model.hdwTests

    Component {
        id: widgetComponent
        HardwareTestsWidget {}
    }

    function processes(selected) {
        var xml = '<processes type="array" key="process">'
        var names = ["workflow", "auto", "semi", "manual"]
        for (var i = 0; i < names.length; ++i)
            xml += (names[i] === selected ? '<process selected="true">' : "<process>") + names[i] + "</process>"
        return xml + "</processes>"
    }

    function tests(sectionOn, items) {
        return '<hardware_tests enabled="' + sectionOn + '">' + items + "</hardware_tests>"
    }

    // Loads a document and shows the widget for it.
    function open(version, configuration) {
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml(version, configuration))))
        var widget = createTemporaryObject(widgetComponent, testCase)
        verify(widget)
        return widget
    }

    function row(widget, name) {
        var found = Support.findByName(widget, name)
        verify(found, name)
        return found
    }

    function box(widget, rowName, boxName) {
        return Support.findByName(row(widget, rowName), boxName || "enabled")
    }

    function type(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function shownRows(widget) {
        var names = ["battery", "batteryDischarge", "biosLogo", "cpu", "display", "keyboard", "memory", "microphone",
                     "motherboard", "network", "opticalDevices", "sound", "pointingDevices", "simPresence",
                     "speaker", "touchscreen", "usbPorts", "webcam", "wifi"]
        return names.filter(function (name) { return row(widget, name).visible })
    }

    function test_rowsTheVersionKnows_data() {
        var always = ["battery", "batteryDischarge", "cpu", "display", "keyboard", "memory", "motherboard",
                      "opticalDevices", "sound", "pointingDevices", "usbPorts", "webcam", "wifi"]
        return [
            { tag: "4.0", version: "4.0", rows: always, keyboardLayout: false },
            { tag: "4.3", version: "4.3", rows: ["battery", "batteryDischarge", "biosLogo"].concat(always.slice(2)),
              keyboardLayout: false },
            { tag: "4.10", version: "4.10",
              rows: ["battery", "batteryDischarge", "biosLogo", "cpu", "display", "keyboard", "memory", "microphone",
                     "motherboard", "network", "opticalDevices", "sound", "pointingDevices", "simPresence",
                     "speaker", "touchscreen", "usbPorts", "webcam", "wifi"],
              keyboardLayout: true },
        ]
    }

    function test_rowsTheVersionKnows(data) {
        var widget = open(data.version, "")
        compare(shownRows(widget), data.rows)
        compare(box(widget, "keyboard", "formFactor").visible, data.keyboardLayout)
        compare(box(widget, "keyboard", "layout").visible, data.keyboardLayout)
    }

    // Off and on again through the box: the tests that were on come back, the
    // required one stays on throughout.
    function test_enableBoxSwitchesTheSectionAndItsTests_data() {
        return [{ tag: "4.0", version: "4.0" }, { tag: "4.3", version: "4.3" }, { tag: "4.10", version: "4.10" }]
    }

    function test_enableBoxSwitchesTheSectionAndItsTests(data) {
        var widget = open(data.version, processes("manual") + tests(true,
            '<test enabled="true" mandatory="true">cpu</test><test enabled="true">webcam</test>'
            + '<test enabled="false">wifi</test>'))
        var enable = Support.findByName(widget, "enable")
        verify(enable.enabled)
        verify(enable.checked)
        verify(box(widget, "webcam").enabled)

        mouseClick(enable)
        verify(!hardwareTests.enabled)
        verify(!box(widget, "webcam").enabled)
        verify(!box(widget, "webcam").checked)
        verify(box(widget, "cpu").checked)

        mouseClick(enable)
        verify(hardwareTests.enabled)
        verify(box(widget, "webcam").checked)
        verify(!box(widget, "wifi").checked)
        verify(box(widget, "cpu").checked)
    }

    // A report per drive leaves the machine's tests to the external device
    // service, so the section cannot be switched then.
    function test_enableBoxNeedsOneReportForTheMachine_data() {
        return [{ tag: "one report", perDrive: false, editable: true },
                { tag: "per drive", perDrive: true, editable: false }]
    }

    function test_enableBoxNeedsOneReportForTheMachine(data) {
        var widget = open("4.10", processes("manual") + "<raid><enable_passthrough>true</enable_passthrough></raid>"
                          + "<report><per_drive>" + data.perDrive + "</per_drive></report>"
                          + tests(true, '<test enabled="true">webcam</test>'))
        compare(CT.model.report.perDrive, data.perDrive)
        compare(Support.findByName(widget, "enable").enabled, data.editable)
        CT.model.report.perDrive = !data.perDrive
        compare(Support.findByName(widget, "enable").enabled, !data.editable)
    }

    function test_aDocumentWithTheSectionOffShowsItsTestsUnchanged() {
        var widget = open("4.10", processes("manual") + tests(false, '<test enabled="true">webcam</test>'))
        verify(!Support.findByName(widget, "enable").checked)
        verify(box(widget, "webcam").checked)
        verify(!box(widget, "webcam").enabled)
        verify(hardwareTests.webcam.enabled)
    }

    // Required and enabled boxes: a workflow edits only the automatic tests,
    // and a required test cannot be switched off. The battery test is
    // automatic before 4.8.
    function test_whatCanBeEdited_data() {
        return [
            { tag: "manual 4.10", version: "4.10", process: "manual", editable: ["battery", "cpu", "webcam"] },
            { tag: "workflow 4.10", version: "4.10", process: "workflow", editable: ["webcam"] },
            { tag: "workflow 4.3", version: "4.3", process: "workflow", editable: ["battery", "webcam"] },
            { tag: "workflow 4.0", version: "4.0", process: "workflow", editable: ["battery", "webcam"] },
        ]
    }

    function test_whatCanBeEdited(data) {
        var widget = open(data.version, processes(data.process) + tests(true,
            '<test enabled="true" mandatory="false">battery</test><test enabled="true" auto="true">webcam</test>'
            + '<test enabled="false">cpu</test>'))
        var editable = ["battery", "cpu", "webcam"].filter(function (name) { return box(widget, name, "required").enabled })
        compare(editable, data.editable)
        compare(["battery", "cpu", "webcam"].filter(function (name) { return box(widget, name).enabled }), data.editable)
    }

    function test_requiringATestSwitchesItOnAndLocksItsBox() {
        var widget = open("4.10", processes("manual") + tests(true, '<test enabled="false">cpu</test>'))
        mouseClick(box(widget, "cpu", "required"))
        verify(hardwareTests.cpu.required)
        verify(hardwareTests.cpu.enabled)
        verify(box(widget, "cpu").checked)
        verify(!box(widget, "cpu").enabled)
    }

    function test_sliderEditsItsValueWhileItsTestIsOn() {
        var widget = open("4.10", processes("manual") + tests(true,
            '<test enabled="true" threshold="70">battery</test>'
            + '<test enabled="false" threshold="30" duration="1200">battery_discharge</test>'))
        var threshold = box(widget, "battery", "threshold")
        compare(threshold.value, 70)
        compare(threshold.from, 1)
        compare(threshold.to, 100)
        verify(threshold.enabled)
        threshold.value = 45
        compare(hardwareTests.battery.threshold, 45)

        var discharge = box(widget, "batteryDischarge", "threshold")
        var duration = box(widget, "batteryDischarge", "duration")
        compare(discharge.to, 90)
        compare(duration.value, 20)
        compare(duration.to, 60)
        verify(!discharge.enabled)
        verify(!duration.enabled)
        mouseClick(box(widget, "batteryDischarge"))
        verify(duration.enabled)
        duration.value = 15
        compare(hardwareTests.batteryDischarge.duration, 15)

        // A load shows the new document's values.
        var next = open("4.10", processes("manual") + tests(true, '<test enabled="true" threshold="20">battery</test>'))
        compare(box(next, "battery", "threshold").value, 20)
    }

    function test_keyboardLayoutsInTheirTranslatedOrderStoreTheirKeys() {
        var widget = open("4.10", processes("manual") + tests(true,
            '<test enabled="true" formfactor="full" language="fi">keyboard</test>'))
        var formFactor = box(widget, "keyboard", "formFactor")
        var layout = box(widget, "keyboard", "layout")
        compare(formFactor.currentIndex, 1)
        compare(layout.currentText, "Finnish")
        var texts = []
        for (var i = 0; i < layout.count; ++i)
            texts.push(layout.textAt(i))
        compare(texts, ["Belgian", "English (United States)", "Finnish", "French", "German", "Japanese"])

        formFactor.activated(0)
        compare(hardwareTests.keyboard.formFactor, "compact")
        layout.activated(4)
        compare(hardwareTests.keyboard.language, "de")
        compare(layout.currentText, "German")

        mouseClick(box(widget, "keyboard"))
        verify(!formFactor.enabled)
        verify(!layout.enabled)
    }

    function test_opticalDrivesKeepOneSubTestAndUsbPortsNone() {
        var widget = open("4.10", processes("manual") + tests(true,
            '<test enabled="true" tests="W">optical_devices</test><test enabled="true" tests="W">usb_ports</test>'))
        mouseClick(box(widget, "opticalDevices", "write"))
        verify(!box(widget, "opticalDevices", "write").checked)
        verify(box(widget, "opticalDevices", "read").checked)
        mouseClick(box(widget, "usbPorts", "write"))
        verify(!hardwareTests.usbPorts.writeTestEnabled)
        verify(!hardwareTests.usbPorts.readTestEnabled)
        compare(box(widget, "usbPorts", "blank"), null)

        mouseClick(box(widget, "opticalDevices"))
        verify(!box(widget, "opticalDevices", "read").enabled)
    }

    // The targets field feeds the tab's validity, but only where it can be fixed.
    function test_networkTargets_data() {
        return [
            { tag: "4.10, on", version: "4.10", enabled: true, targets: "10.0.0.", erroneous: true },
            { tag: "4.10, valid", version: "4.10", enabled: true, targets: "10.0.0.1 10.0.0.2", erroneous: false },
            { tag: "4.10, off", version: "4.10", enabled: false, targets: "10.0.0.", erroneous: false },
            { tag: "4.3, row hidden", version: "4.3", enabled: true, targets: "10.0.0.", erroneous: false },
        ]
    }

    function test_networkTargets(data) {
        var widget = open(data.version, processes("manual") + tests(true,
            '<test enabled="' + data.enabled + '" targets="' + data.targets + '">network</test>'))
        var field = box(widget, "network", "targets")
        compare(field.text, data.targets)
        compare(field.placeholderText, "Optional IP addresses to ping")
        compare(field.maximumLength, 255)
        compare(field.erroneous, data.erroneous)
        compare(CT.model.validity.hardwareTestTabInvalid, data.erroneous)
        compare(CT.model.validity.canSave, !data.erroneous)
    }

    function test_networkTargetsAreStoredWhenEditedAndClearedWithTheTest() {
        var widget = open("4.10", processes("manual") + tests(true, '<test enabled="true">network</test>'))
        var field = box(widget, "network", "targets")
        field.forceActiveFocus()
        type("10.0.0.")
        verify(field.erroneous)
        verify(CT.model.validity.hardwareTestTabInvalid)
        compare(field.errorHint, "Please enter optional IP addresses to ping separated by a space")
        type("1")
        verify(!field.erroneous)
        verify(!CT.model.validity.hardwareTestTabInvalid)
        keyClick(Qt.Key_Return)
        compare(hardwareTests.network.targets, "10.0.0.1")

        mouseClick(box(widget, "network"))
        compare(hardwareTests.network.targets, "")
        verify(!field.enabled)
    }

    // The memory test's pass count is the boot configuration's.
    function test_memorySliderEditsTheBootConfigurationsCount() {
        var widget = open("4.10", processes("manual") + tests(true, '<test enabled="true" mandatory="true">memory</test>'))
        var slider = box(widget, "memory", "passes")
        var params = CT.model.bootingParams
        compare(slider.from, params.minMemtest)
        compare(slider.to, params.maxMemtest)
        slider.value = 4
        compare(params.memtest, 4)
        verify(hardwareTests.memory.params.enabled)

        // 0 passes switch the test off, even a required one.
        slider.value = 0
        compare(params.memtest, 0)
        verify(!hardwareTests.memory.params.required)
        verify(!hardwareTests.memory.params.enabled)

        // Switched on again with no count, it runs the default count.
        mouseClick(box(widget, "memory"))
        compare(params.memtest, params.defMemtest)
        compare(params.defMemtest, 17)
        verify(hardwareTests.memory.params.enabled)
        mouseClick(box(widget, "memory"))
        compare(params.memtest, 0)
    }

    // Ctrl+A checks every test that can be checked; once all are, it unchecks them.
    function test_ctrlASwitchesEveryEditableTest() {
        var widget = open("4.3", processes("manual") + tests(true,
            '<test enabled="true" mandatory="true">cpu</test><test enabled="true">webcam</test>'))
        var names = ["battery", "batteryDischarge", "biosLogo", "display", "keyboard", "memory", "motherboard", "opticalDevices",
                     "sound", "pointingDevices", "usbPorts", "wifi"]
        widget.forceActiveFocus()
        keyClick(Qt.Key_A, Qt.ControlModifier)
        names.concat(["cpu", "webcam"]).forEach(function (name) { verify(box(widget, name).checked, name) })
        verify(!hardwareTests.network.params.enabled, "a hidden row is left alone")

        keyClick(Qt.Key_A, Qt.ControlModifier)
        names.concat(["webcam"]).forEach(function (name) { verify(!box(widget, name).checked, name) })
        verify(box(widget, "cpu").checked)
    }
}
