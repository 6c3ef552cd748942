import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "WorkflowImages.js" as Images

// The embedded workflows against the real controller and xorriso images whose
// container holds the workflow "wipe".
TestCase {
    id: testCase
    name: "WorkflowEmbeddedWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; WorkflowEmbeddedWidget {} }

    SignalSpy { id: successes; target: CT.model; signalName: "successMessageRequested" }

    function makeWidget(offline) {
        var element = offline ? "<workflow offline=\"true\" default=\"false\">wipe</workflow>"
                              : "<workflow offline=\"false\" default=\"false\">Console flow</workflow>"
        verify(Images.load(TestImages, CT.model, "4.5", "workflow", element))
        return createTemporaryObject(widgetComponent, testCase)
    }

    function workflowFile(name) {
        var path = TestImages.folder() + "/" + name + ".vexlor"
        verify(TestImages.writeText(path, "{\"name\": \"" + name + "\", \"v\": 2}"))
        return path
    }

    function test_buttonsFollowOfflineModeAndSelection() {
        var widget = makeWidget(true)
        var importButton = findChild(widget, "importWorkflow")
        var exportButton = findChild(widget, "exportWorkflow")
        var removeButton = findChild(widget, "removeWorkflows")
        var mainWorkflow = findChild(widget, "mainWorkflow")
        verify(importButton.enabled)
        verify(!exportButton.enabled)
        verify(!removeButton.enabled)
        verify(mainWorkflow.enabled)
        compare(mainWorkflow.currentIndex, 0)

        CT.model.workflow.setWorkflowSelected("wipe", true)
        verify(exportButton.enabled)
        verify(removeButton.enabled)
        CT.model.importWorkflow(TestImages.fileUrl(workflowFile("erase")))
        TestImages.finishTask(CT.model)
        CT.model.workflow.setWorkflowSelected("erase", true)
        verify(!exportButton.enabled)
        verify(removeButton.enabled)

        var offline = makeWidget(false)
        verify(!findChild(offline, "importWorkflow").enabled)
        verify(!findChild(offline, "mainWorkflow").enabled)
    }

    function test_importedWorkflowJoinsTheMainWorkflowChoice() {
        var widget = makeWidget(true)
        var mainWorkflow = findChild(widget, "mainWorkflow")
        CT.model.importWorkflow(TestImages.fileUrl(workflowFile("erase")))
        TestImages.finishTask(CT.model)
        compare(mainWorkflow.count, 2)
        mainWorkflow.activated(1)
        compare(CT.model.workflow.mainWorkflowIdx, 1)
    }

    function test_removingTheOnlyWorkflowLeavesNoMainWorkflowAndMarksTheTab() {
        var widget = makeWidget(true)
        verify(!CT.model.validity.workflowTabInvalid)
        CT.model.workflow.setWorkflowSelected("wipe", true)
        mouseClick(findChild(widget, "removeWorkflows"))
        compare(CT.model.workflow.workflowList, [])
        compare(CT.model.workflow.mainWorkflowIdx, -1)
        verify(!findChild(widget, "mainWorkflow").enabled)
        verify(CT.model.validity.workflowTabInvalid)
        CT.model.workflow.isOfflineMode = false
        verify(!CT.model.validity.workflowTabInvalid)
    }

    function test_duplicateIsStoredOnlyWhenReplaceIsChosen_data() {
        return [ { tag: "replace", button: "replaceButton", stored: true },
                 { tag: "cancel", button: "cancelButton", stored: false } ]
    }

    function test_duplicateIsStoredOnlyWhenReplaceIsChosen(data) {
        var widget = makeWidget(true)
        var popup = findChild(widget, "duplicateWorkflowPopup")
        var path = workflowFile("wipe")
        successes.clear()
        CT.model.importWorkflow(TestImages.fileUrl(path))
        TestImages.finishTask(CT.model)
        tryCompare(popup, "opened", true)
        compare(popup.workflowName, "wipe")
        compare(popup.filepath, path)
        compare(successes.count, 0)
        mouseClick(findChild(popup.contentItem, data.button))
        tryCompare(popup, "visible", false)
        compare(successes.count, data.stored ? 1 : 0)
        compare(CT.model.workflow.workflowList, ["wipe"])
    }

    function test_escapeClosesThePopupWithoutStoring() {
        var widget = makeWidget(true)
        var popup = findChild(widget, "duplicateWorkflowPopup")
        successes.clear()
        CT.model.importWorkflow(TestImages.fileUrl(workflowFile("wipe")))
        TestImages.finishTask(CT.model)
        tryCompare(popup, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "visible", false)
        compare(successes.count, 0)
    }

    // The fault this guards: with the management console in charge the
    // Workflow entry is closed, yet a missing main workflow blocked the save
    // with no mark anywhere. Only where the page can be reached does it block,
    // and there the choice shows the error.
    function test_missingMainWorkflowBlocksOnlyWhereThePageIsReachable_data() {
        return [{ tag: "local console", console: "local", blocks: true },
                { tag: "management console", console: "mc", blocks: false }]
    }
    function test_missingMainWorkflowBlocksOnlyWhereThePageIsReachable(data) {
        verify(Images.load(TestImages, CT.model, "4.5", "workflow",
                           "<workflow offline=\"true\" default=\"false\">gone</workflow>"
                           + "<settings><gui><erasure_console>" + data.console + "</erasure_console></gui></settings>"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        compare(CT.model.workflow.mainWorkflowIdx, -1)
        compare(CT.model.validity.workflowTabInvalid, data.blocks)
        compare(findChild(widget, "mainWorkflow").erroneous, data.blocks)
        compare(findChild(widget, "mainWorkflowError").visible, data.blocks)
    }

    // A missing main workflow blocks the save only while its widget is there
    // to show it.
    function test_goneWidgetBlocksNoSave() {
        verify(Images.load(TestImages, CT.model, "4.5", "workflow",
                           "<workflow offline=\"true\" default=\"false\">gone</workflow>"
                           + "<settings><gui><erasure_console>local</erasure_console></gui></settings>"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        verify(CT.model.validity.workflowTabInvalid)
        widget.destroy()
        tryVerify(function () { return !CT.model.validity.workflowTabInvalid })
        verify(CT.model.validity.canSave)
    }
}
