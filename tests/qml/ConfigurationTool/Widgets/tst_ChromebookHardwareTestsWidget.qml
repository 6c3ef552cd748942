import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The Chromebook test table against the real controller, with documents of
// three product versions made into images with xorriso.
TestCase {
    id: testCase
    name: "ChromebookHardwareTestsWidget"
    when: windowShown
    visible: true
    width: 1400
    height: 900

    readonly property var chromebookTests: CT.model.externalDeviceService.chromebookHdwTests
    readonly property var testNames: ["battery", "batteryDischarge", "cpu", "display", "keyboard", "memory",
                                      "pointingDevices", "webcam"]

    Component {
        id: widgetComponent
        ChromebookHardwareTestsWidget {}
    }

    // The service runs for a networked manual process that reports per drive.
    function servedDocument(sectionOn, items) {
        return '<processes type="array" key="process"><process>workflow</process><process>auto</process>'
            + '<process>semi</process><process selected="true">manual</process></processes>'
            + "<raid><enable_passthrough>true</enable_passthrough></raid>"
            + "<report><per_drive>true</per_drive></report><network><enabled>true</enabled></network>"
            + "<external_device_service><enabled>true</enabled>"
            + '<hardware_tests enabled="' + sectionOn + '">' + items + "</hardware_tests></external_device_service>"
    }

    function open(version, configuration) {
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml(version, configuration))))
        var widget = createTemporaryObject(widgetComponent, testCase)
        verify(widget)
        return widget
    }

    function box(widget, rowName, boxName) {
        var row = Support.findByName(widget, rowName)
        verify(row, rowName)
        return Support.findByName(row, boxName || "enabled")
    }

    function type(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    readonly property var versions: [{ tag: "4.0", version: "4.0" }, { tag: "4.3", version: "4.3" },
                                     { tag: "4.10", version: "4.10" }]

    function test_everyTestWithoutARequiredColumn_data() { return versions }

    function test_everyTestWithoutARequiredColumn(data) {
        var widget = open(data.version, servedDocument(true, ""))
        testNames.forEach(function (name) {
            verify(Support.findByName(widget, name).visible, name)
            verify(!box(widget, name, "required").parent.visible, name)
        })
    }

    // Without a report per drive the service and its tests are off and stay so.
    function test_enableBoxNeedsAReportPerDrive_data() {
        return [
            { tag: "4.0 served", version: "4.0", configuration: servedDocument(true, ""), editable: true },
            { tag: "4.10 served", version: "4.10", configuration: servedDocument(true, ""), editable: true },
            { tag: "4.10 not per drive", version: "4.10",
              configuration: '<external_device_service><enabled>true</enabled><hardware_tests enabled="true"/>'
                             + "</external_device_service>", editable: false },
        ]
    }

    function test_enableBoxNeedsAReportPerDrive(data) {
        var widget = open(data.version, data.configuration)
        compare(Support.findByName(widget, "enable").enabled, data.editable)
        compare(box(widget, "cpu").enabled, data.editable)
    }

    function test_enableBoxFollowsTheReport() {
        var widget = open("4.10", servedDocument(true, ""))
        var enable = Support.findByName(widget, "enable")
        verify(enable.enabled)
        CT.model.report.perDrive = false
        verify(!enable.enabled)
        CT.model.report.perDrive = true
        verify(enable.enabled)
    }

    function test_offAndOnRestoresTheTests_data() { return versions }

    function test_offAndOnRestoresTheTests(data) {
        var widget = open(data.version, servedDocument(true,
            '<test enabled="true">cpu</test><test enabled="false">display</test><test enabled="true">webcam</test>'))
        var enable = Support.findByName(widget, "enable")
        verify(enable.checked)
        mouseClick(enable)
        verify(!chromebookTests.enabled)
        verify(!box(widget, "cpu").checked)
        verify(!box(widget, "cpu").enabled)
        mouseClick(enable)
        verify(chromebookTests.enabled)
        verify(box(widget, "cpu").checked)
        verify(!box(widget, "display").checked)
        verify(box(widget, "webcam").checked)
    }

    function test_batterySlidersWhileTheirTestIsOn() {
        var widget = open("4.10", servedDocument(true,
            '<test enabled="true" threshold="75">battery</test>'
            + '<test enabled="true" threshold="30" duration="1200">battery_discharge</test>'))
        var threshold = box(widget, "battery", "threshold")
        compare(threshold.value, 75)
        threshold.value = 80
        compare(chromebookTests.battery.threshold, 80)
        var duration = box(widget, "batteryDischarge", "duration")
        compare(duration.value, 20)
        compare(box(widget, "batteryDischarge", "threshold").to, 90)
        duration.value = 5
        compare(chromebookTests.batteryDischarge.duration, 5)
        mouseClick(box(widget, "batteryDischarge"))
        verify(!duration.enabled)
    }

    // The slider counts the memory test's passes: none switch it off.
    function test_memoryPasses() {
        var widget = open("4.10", servedDocument(true, '<test enabled="true" passes="3">memory</test>'))
        var passes = box(widget, "memory", "passes")
        compare(passes.value, 3)
        compare(passes.from, CT.model.bootingParams.minMemtest)
        compare(passes.to, CT.model.bootingParams.maxMemtest)
        compare(passes.from, 0)
        compare(passes.to, 99)

        chromebookTests.memory.params.required = true
        passes.value = 0
        compare(chromebookTests.memory.passes, 0)
        verify(!chromebookTests.memory.params.required)
        verify(!chromebookTests.memory.params.enabled)
        verify(!box(widget, "memory").checked)

        passes.value = 6
        verify(chromebookTests.memory.params.enabled)
        mouseClick(box(widget, "memory"))
        compare(chromebookTests.memory.passes, 0)
        compare(passes.value, 0)
        mouseClick(box(widget, "memory"))
        compare(chromebookTests.memory.passes, chromebookTests.memory.defPasses)
        verify(chromebookTests.memory.params.enabled)

        var field = passes.children[1]
        field.forceActiveFocus()
        field.selectAll()
        type("12")
        keyClick(Qt.Key_Return)
        compare(chromebookTests.memory.passes, 12)
    }

    function test_ctrlASwitchesEveryTest() {
        var widget = open("4.3", servedDocument(true, '<test enabled="true">cpu</test>'))
        widget.forceActiveFocus()
        keyClick(Qt.Key_A, Qt.ControlModifier)
        testNames.forEach(function (name) { verify(box(widget, name).checked, name) })
        keyClick(Qt.Key_A, Qt.ControlModifier)
        testNames.forEach(function (name) { verify(!box(widget, name).checked, name) })
        compare(chromebookTests.memory.passes, 0)
    }
}
