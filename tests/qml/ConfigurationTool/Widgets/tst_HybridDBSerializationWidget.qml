import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The hybrid drive list exchanged with text files through the widget's file
// dialogs, against the real controller.
TestCase {
    id: testCase
    name: "HybridDBSerializationWidget"
    when: windowShown
    width: 1200
    height: 800

    Component { id: widgetComponent; HybridDBSerializationWidget {} }

    SignalSpy { id: successes; target: CT.model; signalName: "successMessageRequested" }

    function test_importThenExportThroughTheDialogs() {
        verify(TestImages.loadVersion(CT.model, "4.5"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        compare(widget.title, "List of hybrid drives")
        compare(Support.findByName(widget, "importButton").text, "Import from file")
        compare(Support.findByName(widget, "exportButton").text, "Export to file")
        var importDialog = Support.findByName(widget, "importDialog")
        var exportDialog = Support.findByName(widget, "exportDialog")
        compare(importDialog.title, "Open file")
        compare(exportDialog.title, "Save file")
        compare(importDialog.nameFilters, ["Text files (*.txt)"])

        var folder = TestImages.folder()
        verify(TestImages.writeText(folder + "/drives.txt", "  WD10\nWD20\r\n"))
        successes.clear()
        importDialog.file = TestImages.fileUrl(folder + "/drives.txt")
        importDialog.accepted()
        compare(successes.count, 1)

        exportDialog.file = TestImages.fileUrl(folder + "/exported")
        exportDialog.accepted()
        compare(successes.count, 2)
        compare(TestImages.readText(folder + "/exported.txt"), "WD10\nWD20")
    }
}
