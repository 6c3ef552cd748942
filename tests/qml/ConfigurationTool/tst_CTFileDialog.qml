import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Dialogs 1.0
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// Where the file dialogs open and what they propose: the folder last used
// for the kind of file, else the open image's folder; the workflow's own
// name for its export.
TestCase {
    id: testCase
    name: "CTFileDialog"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: dialogComponent; CTFileDialog {} }
    Component { id: folderDialogComponent; CTFolderDialog {} }
    Component { id: workflowWidget; WorkflowEmbeddedWidget {} }

    function folderOf(url) {
        var text = url.toString()
        return text.substring(0, text.lastIndexOf("/"))
    }

    function test_imageFolderFirstThenTheLastOfTheKind() {
        var image = TestImages.fullImage("4.10")
        verify(TestImages.load(CT.model, image))
        var dialog = createTemporaryObject(dialogComponent, testCase, { kind: "testKindA" })
        var folderDialog = createTemporaryObject(folderDialogComponent, testCase, { kind: "testKindA" })
        compare(dialog.folder.toString(), folderOf(image))
        compare(folderDialog.folder.toString(), folderOf(image))

        var elsewhere = TestImages.folder()
        CTFileFolders.remember("testKindA", TestImages.fileUrl(elsewhere + "/chosen.xml"), false)
        compare(dialog.folder.toString(), TestImages.fileUrl(elsewhere).toString())
        compare(folderDialog.folder.toString(), TestImages.fileUrl(elsewhere).toString())
        // Another kind keeps to the image's folder.
        compare(CTFileFolders.startFolder("testKindB"), folderOf(image))

        var chosenFolder = TestImages.folder()
        CTFileFolders.remember("testKindB", TestImages.fileUrl(chosenFolder), true)
        compare(CTFileFolders.startFolder("testKindB"), TestImages.fileUrl(chosenFolder).toString())
    }

    function test_proposedNameInTheStartFolder() {
        var image = TestImages.fullImage("4.10")
        verify(TestImages.load(CT.model, image))
        var dialog = createTemporaryObject(dialogComponent, testCase, { kind: "testKindC", proposedName: "Bench 1.xml" })
        compare(decodeURIComponent(dialog.currentFile.toString()), decodeURIComponent(folderOf(image)) + "/Bench 1.xml")
    }

    function test_workflowExportProposesTheWorkflowsName() {
        verify(TestImages.load(CT.model, TestImages.fullImage("4.10")))
        var widget = createTemporaryObject(workflowWidget, testCase)
        var names = CT.model.workflow.workflowList
        verify(names.length > 0)
        var exportDialog = findChild(widget, "workflowExportDialog")
        CT.model.workflow.setWorkflowSelected(names[0], true)
        compare(decodeURIComponent(exportDialog.currentFile.toString()),
                decodeURIComponent(exportDialog.folder.toString()) + "/" + names[0] + ".vexlor")
        CT.model.workflow.setWorkflowSelected(names[0], false)
    }
}
