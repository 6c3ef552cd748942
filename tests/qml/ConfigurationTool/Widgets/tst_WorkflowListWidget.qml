import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "WorkflowImages.js" as Images

TestCase {
    id: testCase
    name: "WorkflowListWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: listComponent; WorkflowListWidget { width: 600; height: 250 } }

    function makeList(offline) {
        verify(Images.load(TestImages, CT.model, "4.5", "workflow",
                           "<workflow offline=\"" + offline + "\" default=\"false\">wipe</workflow>"))
        var list = createTemporaryObject(listComponent, testCase)
        waitForRendering(list)
        return list
    }

    function rowOf(list, workflowName) {
        tryVerify(function () { return findChild(list, "workflowRow_" + workflowName) !== null })
        return findChild(list, "workflowRow_" + workflowName)
    }

    function test_tickingARowSelectsItsWorkflow() {
        var list = makeList(true)
        var row = rowOf(list, "wipe")
        var box = findChild(row, "workflowSelected")
        verify(box.enabled)
        mouseClick(box)
        compare(CT.model.workflow.selectedWorkflows, ["wipe"])
        mouseClick(box)
        compare(CT.model.workflow.selectedWorkflows, [])
        CT.model.workflow.setWorkflowSelected("wipe", true)
        verify(box.checked)
    }

    function test_rowsAreLockedOutsideOfflineMode() {
        var list = makeList(false)
        verify(!findChild(rowOf(list, "wipe"), "workflowSelected").enabled)
    }

    function test_resetScrollsToTheTop() {
        var list = makeList(true)
        var names = []
        for (var i = 0; i < 20; ++i) {
            var path = TestImages.folder() + "/w.vexlor"
            TestImages.writeText(path, "{\"name\": \"w" + i + "\"}")
            CT.model.importWorkflow(TestImages.fileUrl(path))
            TestImages.finishTask(CT.model)
        }
        rowOf(list, "w19")
        var body = findChild(list, "tableBody")
        tryVerify(function () { return body.contentHeight > body.height })
        body.contentY = body.contentHeight - body.height
        verify(body.contentY > body.originY)
        list.reset()
        tryCompare(body, "contentY", body.originY)
    }
}
