import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// The hybrid drive list exchanged with text files through the widget's file
// dialogs, against the real controller.
TestCase {
    id: testCase
    name: "HybridDBSerializationWidget"
    when: windowShown
    width: 1200
    height: 800

    Component { id: widgetComponent; HybridDBSerializationWidget {} }

    function findByName(object, name) {
        if (object.objectName === name)
            return object
        var parts = [].concat(object.children ? Array.from(object.children) : [],
                              object.data ? Array.from(object.data) : [],
                              object.contentData ? Array.from(object.contentData) : [])
        for (var i = 0; i < parts.length; ++i) {
            var found = findByName(parts[i], name)
            if (found)
                return found
        }
        return null
    }

    SignalSpy { id: successes; target: CT.model; signalName: "successMessageRequested" }

    function test_importThenExportThroughTheDialogs() {
        verify(TestImages.loadVersion(CT.model, "4.5"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        compare(widget.title, "List of hybrid drives")
        compare(findByName(widget, "importButton").text, "Import from file")
        compare(findByName(widget, "exportButton").text, "Export to file")
        var importDialog = findByName(widget, "importDialog")
        var exportDialog = findByName(widget, "exportDialog")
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
