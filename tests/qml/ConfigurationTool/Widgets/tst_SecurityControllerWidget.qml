import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "SecurityControllerWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; SecurityControllerWidget {} }

    function load(version, sections, configuration) {
        // Every section is a child of "configuration".
        var content = (configuration || "") + (sections || "")
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml(version, content))))
        return createTemporaryObject(widgetComponent, testCase)
    }

    function find(widget, name) {
        var item = Support.findByName(widget, name)
        verify(item, name)
        return item
    }

    SignalSpy { id: warnings; target: CT.model; signalName: "warningMessageRequested" }

    function test_rows_data() {
        return [{ tag: "4.0", version: "4.0", mode: false }, { tag: "4.6", version: "4.6", mode: true },
                { tag: "4.9", version: "4.9", mode: true }, { tag: "4.10", version: "4.10", mode: true }]
    }

    function test_rows(data) {
        var widget = load(data.version, "<settings><gui><reconfigure_controller_mode><timeout enabled=\"true\">120</timeout>"
                                        + "<default_focus_on_proceed>true</default_focus_on_proceed>"
                                        + "</reconfigure_controller_mode></gui></settings>")
        compare(find(widget, "reconfigureControllerMode").visible, data.mode)
        compare(find(widget, "timeout").visible, data.mode)
        compare(find(widget, "reconfigureControllerMode").currentIndex, 0)
        compare(find(widget, "timeout").value, 120)
    }

    function test_logicalDisks_data() {
        return [{ tag: "passthrough, one report", passthrough: true, perDrive: false, enabled: true },
                { tag: "passthrough, per drive", passthrough: true, perDrive: true, enabled: false },
                { tag: "no passthrough", passthrough: false, perDrive: false, enabled: false }]
    }

    // A manual process may report per drive.
    function test_logicalDisks(data) {
        var widget = load("4.10", "<processes type=\"array\" key=\"process\"><process selected=\"true\">manual</process>"
                                  + "</processes><raid><show_logical_disks>false</show_logical_disks><enable_passthrough>"
                                  + data.passthrough + "</enable_passthrough></raid>"
                                  + "<report><per_drive>" + data.perDrive + "</per_drive></report>")
        var combo = find(widget, "logicalDisks")
        compare(combo.currentIndex, 1)
        compare(combo.parent.enabled, data.enabled)
        combo.activated(0)
        compare(CT.model.raid.showLogicalDisks, true)
        CT.model.raid.showLogicalDisks = false
        compare(combo.currentIndex, 1)
        CT.model.report.perDrive = !data.perDrive
        compare(combo.parent.enabled, data.passthrough && data.perDrive)
    }

    function test_proceedWarns() {
        var widget = load("4.10")
        warnings.clear()
        find(widget, "reconfigureControllerMode").activated(0)
        compare(CT.model.guiSettings.controllerMode.defaultFocusOnProceed, true)
        compare(warnings.count, 1)
    }

    function test_outOfRangeTimeoutShowsTheDefault() {
        var widget = load("4.10")
        var timeout = find(widget, "timeout")
        CT.model.guiSettings.controllerMode.timeout = 90000
        compare(CT.model.guiSettings.controllerMode.timeout, 30)
        compare(timeout.value, 30)
    }
}
