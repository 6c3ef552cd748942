import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "WorkflowImages.js" as Images

TestCase {
    id: testCase
    name: "WorkflowOptionsWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; WorkflowOptionsWidget {} }

    function test_imageIsASourceFromTheContainerVersion_data() {
        return [ { tag: "4.4", version: "4.4", count: 1 }, { tag: "4.5", version: "4.5", count: 2 } ]
    }

    function test_imageIsASourceFromTheContainerVersion(data) {
        verify(Images.load(TestImages, CT.model, data.version, "workflow",
                           "<workflow default=\"false\">Console flow</workflow>"))
        var combo = findChild(createTemporaryObject(widgetComponent, testCase), "workflowContainer")
        verify(combo.enabled)
        compare(combo.count, data.count)
        compare(combo.currentIndex, 0)
        compare(combo.textAt(0), "Kelmora Management Console")
    }

    function test_choosingTheImageTurnsOfflineModeOn() {
        verify(Images.load(TestImages, CT.model, "4.5", "workflow",
                           "<workflow offline=\"false\" default=\"false\">Console flow</workflow>"))
        var combo = findChild(createTemporaryObject(widgetComponent, testCase), "workflowContainer")
        combo.activated(1)
        verify(CT.model.workflow.isOfflineMode)
        CT.model.workflow.isOfflineMode = false
        compare(combo.currentIndex, 0)
    }

    function test_offlineImageShowsTheImageAsSource() {
        verify(Images.load(TestImages, CT.model, "4.5", "workflow",
                           "<workflow offline=\"true\" default=\"false\">wipe</workflow>"))
        var combo = findChild(createTemporaryObject(widgetComponent, testCase), "workflowContainer")
        compare(combo.currentIndex, 1)
        compare(combo.currentText, "ISO image")
    }

    // An import, like a load, only shows what its document says: an offline
    // document for another console keeps its container choice.
    function test_importKeepsTheDocumentsContainer() {
        var offlineElsewhere = "<workflow offline=\"true\" default=\"false\">wipe</workflow>"
            + "<settings><gui><erasure_console>mc</erasure_console></gui></settings>"
        verify(Images.load(TestImages, CT.model, "4.5", "workflow", offlineElsewhere))
        var file = TestImages.folder() + "/offline-elsewhere.xml"
        CT.model.exportPreferences(TestImages.fileUrl(file))
        verify(Images.load(TestImages, CT.model, "4.5", "workflow",
                           "<workflow offline=\"true\" default=\"false\">wipe</workflow>"))
        createTemporaryObject(widgetComponent, testCase)
        CT.model.importPreferences(TestImages.fileUrl(file))
        TestImages.finishTask(CT.model)
        verify(CT.model.workflow.isOfflineMode)
        var after = TestImages.folder() + "/after.xml"
        CT.model.exportPreferences(TestImages.fileUrl(after))
        compare(TestImages.readText(after), TestImages.readText(file).replace("imported=\"false\"", "imported=\"true\""))
    }
}
