import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "ProcessOptionWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; ProcessOptionWidget {} }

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

    function processes(type) {
        return "<processes type=\"array\" key=\"process\"><process selected=\"true\">" + type + "</process></processes>"
    }

    // The document's rules clear both sections for workflow and manual
    // processes, so these documents run a semi-automatic one.
    function termination(restart, shutdown) {
        return processes("semi") + "<system_shutdown><after_erasure>" + shutdown[0] + "</after_erasure><after_successful_erasure>" + shutdown[1]
                + "</after_successful_erasure></system_shutdown><system_restart><after_erasure>" + restart[0]
                + "</after_erasure><after_successful_erasure>" + restart[1] + "</after_successful_erasure></system_restart>"
    }

    function flags() {
        return [CT.model.systemRestart.afterErasure, CT.model.systemRestart.afterSuccessfulErasure,
                CT.model.systemShutdown.afterErasure, CT.model.systemShutdown.afterSuccessfulErasure]
    }

    function test_rows_data() {
        return [{ tag: "4.0", version: "4.0", autoConnect: false }, { tag: "4.6", version: "4.6", autoConnect: false },
                { tag: "4.9", version: "4.9", autoConnect: false }, { tag: "4.10", version: "4.10", autoConnect: false },
                { tag: "3.9", version: "3.9", autoConnect: true }]
    }

    function test_rows(data) {
        var widget = load(data.version)
        var names = ["process", "autoBackup", "lockScreensaver", "postProcessAction", "processControl", "remoteMonitoring"]
        for (var i = 0; i < names.length; ++i)
            verify(find(widget, names[i]).visible, names[i])
        compare(find(widget, "autoConnect").visible, data.autoConnect)
    }

    // Only a manual process backs its reports up by itself; the document
    // clears the flag for every other process.
    function test_autoBackup_data() {
        return [{ tag: "manual", process: "manual", enabled: true, checked: true },
                { tag: "semi", process: "semi", enabled: false, checked: false },
                { tag: "auto", process: "auto", enabled: false, checked: false },
                { tag: "workflow", process: "workflow", enabled: false, checked: false }]
    }

    function test_autoBackup(data) {
        var widget = load("4.10", "<report><auto_backup>true</auto_backup></report>", processes(data.process))
        var box = find(widget, "autoBackup")
        compare(box.enabled, data.enabled)
        compare(box.checked, data.checked)
        compare(CT.model.report.autoBackup, data.checked)
    }

    function test_autoBackupWritesTheReport() {
        var widget = load("4.10", "", processes("manual"))
        var box = find(widget, "autoBackup")
        verify(!box.checked)
        mouseClick(box)
        compare(CT.model.report.autoBackup, true)
        CT.model.report.autoBackup = false
        compare(box.checked, false)
    }

    // The first flag set decides the entry.
    function test_postProcessIndex_data() {
        return [{ tag: "none", restart: [false, false], shutdown: [false, false], index: 0 },
                { tag: "restart", restart: [true, false], shutdown: [false, false], index: 1 },
                { tag: "restart on success", restart: [false, true], shutdown: [false, false], index: 2 },
                { tag: "shutdown", restart: [false, false], shutdown: [true, false], index: 3 },
                { tag: "shutdown on success", restart: [false, false], shutdown: [false, true], index: 4 },
                { tag: "restart on success before shutdown", restart: [false, true], shutdown: [true, false], index: 2 },
                { tag: "all", restart: [true, true], shutdown: [true, true], index: 1 }]
    }

    function test_postProcessIndex(data) {
        var widget = load("4.10", termination(data.restart, data.shutdown))
        compare(find(widget, "postProcessAction").currentIndex, data.index)
    }

    // Choosing an entry, the one shown included, sets its flag alone.
    function test_choosingAnEntrySetsOneFlagAndClearsTheOthers_data() {
        return [0, 1, 2, 3, 4].map(function (k) { return { tag: "entry " + k, entry: k } })
    }

    function test_choosingAnEntrySetsOneFlagAndClearsTheOthers(data) {
        var widget = load("4.10", termination([false, true], [true, false]))
        find(widget, "postProcessAction").activated(data.entry)
        var expected = [false, false, false, false]
        if (data.entry > 0)
            expected[data.entry - 1] = true
        compare(flags(), expected)
        compare(find(widget, "postProcessAction").currentIndex, data.entry)
    }

    function test_postProcessEnabled_data() {
        return [{ tag: "semi, local", process: "semi", console: "local", enabled: true },
                { tag: "auto, combined", process: "auto", console: "combined", enabled: true },
                { tag: "manual, mc", process: "manual", console: "mc", enabled: false },
                { tag: "manual, local", process: "manual", console: "local", enabled: false },
                { tag: "workflow, local", process: "workflow", console: "local", enabled: false }]
    }

    function test_postProcessEnabled(data) {
        var widget = load("4.10", "<settings><gui><erasure_console>" + data.console + "</erasure_console></gui></settings>",
                          processes(data.process))
        compare(find(widget, "postProcessAction").parent.enabled, data.enabled)
    }

    // A manual process may be controlled locally or by the management console.
    function test_processControl() {
        var widget = load("4.10", "<settings><gui><erasure_console>mc</erasure_console></gui></settings>", processes("manual"))
        var control = find(widget, "processControl")
        compare(control.count, 2)
        verify(control.parent.enabled)
        compare(control.currentIndex, 1)
        control.activated(0)
        compare(CT.model.guiSettings.erasureConsole.selectedTypeId, ImagePreferences.ECT_LOCAL)
        compare(control.currentIndex, 0)
    }

    function test_aSingleProcessControlCannotBeChosen() {
        var widget = load("4.10", "", processes("semi"))
        compare(find(widget, "processControl").count, 1)
        verify(!find(widget, "processControl").parent.enabled)
    }
}
