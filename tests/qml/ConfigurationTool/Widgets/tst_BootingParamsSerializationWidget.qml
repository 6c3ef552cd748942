import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The boot configurations exchanged with a folder through the widget's folder
// dialogs, against the real controller.
TestCase {
    id: testCase
    name: "BootingParamsSerializationWidget"
    when: windowShown
    width: 1200
    height: 800

    Component { id: widgetComponent; BootingParamsSerializationWidget {} }

    // Dialogs are no items: they are found among the objects a parent holds.
    property var widget

    function init() {
        verify(TestImages.loadVersion(CT.model, "4.5"))
        widget = createTemporaryObject(widgetComponent, testCase)
        verify(widget)
    }

    function named(name) {
        var found = Support.findByName(widget, name)
        verify(found, name)
        return found
    }

    function test_buttonsAreOfOneWidth() {
        var importButton = named("BootingParamsSerializationWidget_CTImportExportButton_ImportBootingParamsButton")
        var exportButton = named("BootingParamsSerializationWidget_CTImportExportButton_ExportBootingParamsButton")
        compare(importButton.text, "Import from folder")
        compare(exportButton.text, "Export to folder")
        compare(importButton.width, Math.max(importButton.implicitWidth, exportButton.implicitWidth))
        compare(exportButton.width, importButton.width)
    }

    function test_exportThenImportThroughTheDialogs() {
        var exportDialog = named("BootingParamsSerializationWidget_FolderDialog_ExportBootingParamsDialog")
        var importDialog = named("BootingParamsSerializationWidget_FolderDialog_ImportBootingParamsDialog")
        compare(exportDialog.title, "Save to folder")
        compare(importDialog.title, "Load from folder")

        var folder = TestImages.folder()
        // The dialog's own choice of folder is driven in the window tests; here the
        // widget is given the folder a user chose.
        exportDialog.folderChosen(TestImages.fileUrl(folder))
        var legacy = TestImages.readText(folder + "/legacy_boot.txt")
        verify(legacy.indexOf("label custom") >= 0)
        verify(TestImages.readText(folder + "/uefi.txt").indexOf("--id=custom") >= 0)

        TestImages.writeText(folder + "/legacy_boot.txt", legacy.replace("Safe mode", "Safe boot"))
        importDialog.folderChosen(TestImages.fileUrl(folder))
        compare(CT.model.bootingParams.modes[1], "Safe boot")
    }
}
