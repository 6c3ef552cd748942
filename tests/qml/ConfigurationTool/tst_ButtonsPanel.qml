import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import ConfigurationTool.Panels 1.0
import Orvik 1.0

TestCase {
    id: testCase
    name: "ButtonsPanel"
    when: windowShown
    // Children of an invisible test case take no clicks and report themselves hidden.
    visible: true
    width: 400
    height: 800

    // Stands in for the controller in the table of gates: the navigation reads
    // only these. The real controller follows below.
    Component {
        id: controllerComponent

        QtObject {
            id: controller

            property bool hasImage: true
            property bool hasPendingImage: false
            property bool adoptingDocument: false
            property int selectedProcessId: ImagePreferences.PRT_WORKFLOW
            property bool verifierMode: false
            property string documentVersion: "4.6.0"
            property var guiSettings: ({ erasureConsole: { selectedTypeId: ImagePreferences.ECT_LOCAL } })
            property int workflowResets: 0

            function resetWorkflowTabIfInvalid() { ++workflowResets }
            property bool perDrive: false
            property bool externalDeviceServiceEnabled: false

            property QtObject report: QtObject { property bool perDrive: controller.perDrive }
            property QtObject externalDeviceService: QtObject {
                property bool enabled: controller.externalDeviceServiceEnabled
            }

            property QtObject validity: QtObject {
                property bool processTabInvalid: false
                property bool workflowTabInvalid: false
                property bool securityTabInvalid: false
                property bool verificationTabInvalid: false
                property bool hardwareTestTabInvalid: false
                property bool customFieldTabInvalid: false
                property bool communicationTabInvalid: false
                property bool networkingTabInvalid: false
            }

            property QtObject version: QtObject {
                function compareWith(text) {
                    var mine = controller.documentVersion.split(".").map(Number)
                    var theirs = text.split(".").map(Number)
                    for (var i = 0; i < Math.max(mine.length, theirs.length); ++i) {
                        var difference = (mine[i] || 0) - (theirs[i] || 0)
                        if (difference !== 0)
                            return difference
                    }
                    return 0
                }
                function lessThan(text) { return compareWith(text) < 0 }
                function greaterThanOrEqual(text) { return compareWith(text) >= 0 }
            }

            signal imageLoaded()
        }
    }

    Component {
        id: panelComponent
        ButtonsPanel {}
    }

    // The stand-in outlives the test's panel, which reads it to the end.
    function makePanel(controllerProperties, debug) {
        var controller = controllerComponent.createObject(testCase, controllerProperties)
        return createTemporaryObject(panelComponent, testCase, { model: controller, debug: debug || false })
    }

    function entry(panel, index) {
        for (var i = 0; i < panel.children.length; ++i) {
            if (panel.children[i].index === index)
                return panel.children[i]
        }
        return null
    }

    function indicesWhere(panel, condition) {
        var result = []
        for (var index = 1; index <= 12; ++index) {
            if (condition(entry(panel, index)))
                result.push(index)
        }
        return result
    }

    // 3 Workflow, 5 Verification, 6 Hardware tests, 8 Custom fields, 12 Debug.
    function test_gates_data() {
        return [
            { tag: "no image",
              controller: { hasImage: false, documentVersion: "3.9.0", selectedProcessId: ImagePreferences.PRT_AUTO },
              disabled: [], hidden: [5, 12] },
            { tag: "workflow process at 3.7.0", controller: { documentVersion: "3.7.0" }, disabled: [], hidden: [5, 12] },
            { tag: "workflow process at 3.8.0", controller: { documentVersion: "3.8.0" }, disabled: [8], hidden: [5, 12] },
            { tag: "workflow process at 3.9.0", controller: { documentVersion: "3.9.0" }, disabled: [8], hidden: [5, 12] },
            { tag: "workflow process at 4.0.9", controller: { documentVersion: "4.0.9" }, disabled: [8], hidden: [5, 12] },
            { tag: "workflow process at 4.1.0", controller: { documentVersion: "4.1.0" }, disabled: [], hidden: [5, 12] },
            { tag: "workflow process at 4.10.0", controller: { documentVersion: "4.10.0" }, disabled: [], hidden: [5, 12] },
            { tag: "automatic process at 3.9.0",
              controller: { documentVersion: "3.9.0", selectedProcessId: ImagePreferences.PRT_AUTO },
              disabled: [3], hidden: [5, 12] },
            { tag: "console of the management console",
              controller: { guiSettings: { erasureConsole: { selectedTypeId: ImagePreferences.ECT_MC } } },
              disabled: [3], hidden: [5, 12] },
            { tag: "local console",
              controller: { guiSettings: { erasureConsole: { selectedTypeId: ImagePreferences.ECT_LOCAL } } },
              disabled: [], hidden: [5, 12] },
            { tag: "no image, console of the management console",
              controller: { hasImage: false, guiSettings: { erasureConsole: { selectedTypeId: ImagePreferences.ECT_MC } } },
              disabled: [], hidden: [5, 12] },
            { tag: "verification product", controller: { verifierMode: true }, disabled: [], hidden: [12] },
            { tag: "debug", controller: {}, debug: true, disabled: [], hidden: [5] },
            { tag: "report per drive", controller: { perDrive: true }, disabled: [6], hidden: [5, 12] },
            { tag: "report per drive, Chromebooks served",
              controller: { perDrive: true, externalDeviceServiceEnabled: true }, disabled: [], hidden: [5, 12] },
            { tag: "report per drive, no image", controller: { hasImage: false, perDrive: true }, disabled: [],
              hidden: [5, 12] },
        ]
    }

    function test_gates(data) {
        var panel = makePanel(data.controller, data.debug)
        compare(indicesWhere(panel, function (button) { return !button.enabled }), data.disabled)
        compare(indicesWhere(panel, function (button) { return !button.visible }), data.hidden)
    }

    function test_invalidTabMarksOnlyAnEnabledEntry_data() {
        return [
            { tag: "custom fields usable", controller: { documentVersion: "4.1.0" }, tab: "customFieldTabInvalid",
              index: 8, erroneous: true },
            { tag: "custom fields disabled", controller: { documentVersion: "3.9.0" }, tab: "customFieldTabInvalid",
              index: 8, erroneous: false },
            { tag: "hardware tests usable", controller: {}, tab: "hardwareTestTabInvalid", index: 6, erroneous: true },
            { tag: "hardware tests disabled", controller: { perDrive: true }, tab: "hardwareTestTabInvalid", index: 6,
              erroneous: false },
        ]
    }

    function test_invalidTabMarksOnlyAnEnabledEntry(data) {
        var panel = makePanel(data.controller)
        panel.model.validity[data.tab] = true
        compare(entry(panel, data.index).erroneous, data.erroneous)
    }

    function test_checkedEntryHidesItsError() {
        var panel = makePanel({})
        panel.model.validity.processTabInvalid = true
        var process = entry(panel, 2)
        verify(process.showsError)
        mouseClick(process)
        compare(panel.currentIndex, 2)
        verify(process.erroneous)
        verify(!process.showsError)
    }

    function test_pendingImageDisablesTheNavigation() {
        var panel = makePanel({ hasPendingImage: true })
        verify(!panel.enabled)
        panel.model.hasPendingImage = false
        verify(panel.enabled)
    }

    function test_loadReturnsToTheFirstPage() {
        var panel = makePanel({})
        compare(panel.currentIndex, 1)
        mouseClick(entry(panel, 7))
        compare(panel.currentIndex, 7)
        panel.model.imageLoaded()
        compare(panel.currentIndex, 1)
    }

    // The controller falls back to the default workflow when the closed page
    // holds invalid settings; a loaded or imported document only shows what it
    // says, whether or not an image task runs meanwhile.
    function test_closingTheWorkflowEntryAsksForTheReset_data() {
        return [ { tag: "edit", pending: false, adopting: false, resets: 1 },
                 { tag: "load", pending: true, adopting: true, resets: 0 },
                 { tag: "image task", pending: true, adopting: false, resets: 0 },
                 { tag: "document adopted", pending: false, adopting: true, resets: 0 } ]
    }

    function test_closingTheWorkflowEntryAsksForTheReset(data) {
        var panel = makePanel({})
        verify(entry(panel, 3).enabled)
        panel.model.hasPendingImage = data.pending
        panel.model.adoptingDocument = data.adopting
        panel.model.selectedProcessId = ImagePreferences.PRT_AUTO
        panel.model.adoptingDocument = false
        panel.model.hasPendingImage = false
        verify(!entry(panel, 3).enabled)
        compare(panel.model.workflowResets, data.resets)
    }

    // The real controller: the Workflow entry follows the erasure console and
    // the Hardware tests entry the report, both as loaded and as edited.
    function processDocument(process, console, extra) {
        var xml = '<processes type="array" key="process">'
        var names = ["workflow", "auto", "semi", "manual"]
        for (var i = 0; i < names.length; ++i)
            xml += (names[i] === process ? '<process selected="true">' : "<process>") + names[i] + "</process>"
        return xml + "</processes><settings><gui><erasure_console>" + console + "</erasure_console></gui></settings>"
            + (extra || "")
    }

    function test_workflowEntryFollowsTheConsole_data() {
        return [{ tag: "workflow, local", process: "workflow", console: "local", enabled: true },
                { tag: "workflow, mc", process: "workflow", console: "mc", enabled: false },
                { tag: "auto, local", process: "auto", console: "local", enabled: false }]
    }

    function test_workflowEntryFollowsTheConsole(data) {
        verify(TestImages.loadVersion(CT.model, "4.10", processDocument(data.process, data.console)))
        var panel = createTemporaryObject(panelComponent, testCase)
        compare(panel.model, CT.model)
        compare(entry(panel, 3).enabled, data.enabled)
    }

    function test_workflowEntryFollowsAnEditedConsole() {
        verify(TestImages.loadVersion(CT.model, "4.10", processDocument("workflow", "local")))
        var panel = createTemporaryObject(panelComponent, testCase)
        verify(entry(panel, 3).enabled)
        var console = CT.model.guiSettings.erasureConsole
        for (var i = 0; i < console.types.length && console.selectedTypeId !== ImagePreferences.ECT_MC; ++i)
            console.selectedTypeIdx = i
        compare(console.selectedTypeId, ImagePreferences.ECT_MC)
        verify(!entry(panel, 3).enabled)
    }

    Component {
        id: workflowPageComponent
        WorkflowPage {}
    }

    // A preference import over a document whose Workflow tab is invalid, of a
    // document whose process closes the Workflow entry: while the import is
    // adopted, the page's verdict may still be the previous document's, and
    // the entry must not fall back to the default workflow in the imported
    // one. The window makes the navigation first; either order must keep the
    // imported document as the data layer reads it.
    function test_importClosingTheWorkflowEntryKeepsTheImportedDocument_data() {
        return [{ tag: "navigation made first", navigationFirst: true },
                { tag: "page made first", navigationFirst: false }]
    }

    function test_importClosingTheWorkflowEntryKeepsTheImportedDocument(data) {
        verify(TestImages.loadVersion(CT.model, "4.10",
            processDocument("workflow", "local", '<workflow offline="false" default="false"></workflow>')))
        var panel
        if (data.navigationFirst) {
            panel = createTemporaryObject(panelComponent, testCase)
            createTemporaryObject(workflowPageComponent, testCase)
        } else {
            createTemporaryObject(workflowPageComponent, testCase)
            panel = createTemporaryObject(panelComponent, testCase)
        }
        verify(entry(panel, 3).enabled)
        verify(CT.model.validity.workflowTabInvalid)

        var folder = TestImages.folder()
        CT.model.exportPreferences(TestImages.fileUrl(folder + "/own.xml"))
        var own = TestImages.readText(folder + "/own.xml")
        var file = own.replace('<process selected="true">workflow</process>', "<process>workflow</process>")
                      .replace("<process>auto</process>", '<process selected="true">auto</process>')
                      .replace(/<workflow [^>]*><\/workflow>/, '<workflow offline="false" default="false">Lab flow</workflow>')
        verify(file.indexOf('<process selected="true">auto</process>') >= 0, file)
        verify(file.indexOf(">Lab flow</workflow>") >= 0, file)
        verify(TestImages.writeText(folder + "/import.xml", file))
        CT.model.importPreferences(TestImages.fileUrl(folder + "/import.xml"))
        TestImages.finishTask(CT.model)
        compare(CT.model.selectedProcessId, ImagePreferences.PRT_AUTO)
        verify(!entry(panel, 3).enabled)
        compare(CT.model.workflow.text, "Lab flow")
        verify(!CT.model.workflow.isDefault)

        var target = TestImages.fileUrl(folder + "/saved.iso")
        CT.model.saveAs(target)
        TestImages.finishTask(CT.model)
        compare(TestImages.preferencesOf(target), TestImages.writtenAsImported(file))
    }

    function test_hardwareTestsEntryFollowsTheReport() {
        verify(TestImages.loadVersion(CT.model, "4.10", processDocument("manual", "local",
            "<raid><enable_passthrough>true</enable_passthrough></raid><report><per_drive>true</per_drive></report>")))
        var panel = createTemporaryObject(panelComponent, testCase)
        verify(CT.model.report.perDrive)
        verify(!CT.model.externalDeviceService.enabled)
        verify(!entry(panel, 6).enabled)
        CT.model.report.perDrive = false
        verify(entry(panel, 6).enabled)
    }
}
