import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The configuration exchanged with XML files through the widget's file
// dialogs, against the real controller.
TestCase {
    id: testCase
    name: "PreferencesSerializationWidget"
    when: windowShown
    width: 1200
    height: 800

    Component { id: widgetComponent; PreferencesSerializationWidget {} }

    function test_exportThenImportThroughTheDialogs() {
        verify(TestImages.loadVersion(CT.model, "4.5", "<image><description>Lab 3</description></image>"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        compare(widget.title, "Configuration import/export")
        var importDialog = Support.findByName(widget, "importDialog")
        var exportDialog = Support.findByName(widget, "exportDialog")
        compare(exportDialog.nameFilters, ["XML files (*.xml)"])

        var folder = TestImages.folder()
        exportDialog.file = TestImages.fileUrl(folder + "/configuration")
        exportDialog.accepted()
        var exported = TestImages.readText(folder + "/configuration.xml")
        verify(exported.indexOf("Lab 3") >= 0)

        verify(TestImages.writeText(folder + "/edited.xml", exported.replace("Lab 3", "Lab 9")))
        importDialog.file = TestImages.fileUrl(folder + "/edited.xml")
        importDialog.accepted()
        TestImages.finishTask(CT.model)
        compare(CT.model.description, "Lab 9")
    }
}
