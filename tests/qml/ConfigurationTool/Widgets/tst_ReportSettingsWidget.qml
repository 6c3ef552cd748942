import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

TestCase {
    id: testCase
    name: "ReportSettingsWidget"
    when: windowShown
    visible: true
    width: 800
    height: 400

    Component { id: widgetComponent; ReportSettingsWidget {} }

    readonly property string report: "<report><extensions type=\"array\" key=\"extension\">"
        + "<extension>pdf</extension><extension selected=\"true\">xml</extension><extension>html</extension>"
        + "</extensions></report>"

    function test_formatBoxListsTheImageFormatsAndWritesTheChoice() {
        verify(TestImages.loadVersion(CT.model, "4.10", report))
        var widget = createTemporaryObject(widgetComponent, testCase)
        var box = findChild(widget, "reportFormat")
        compare(box.count, 3)
        compare(box.textAt(0), "pdf")
        compare(box.currentIndex, 1)

        box.activated(2)
        compare(CT.model.report.extensions.selectedId, 2)
        compare(CT.model.report.extensions.selectedEntry, "html")
    }

    function test_formatBoxFollowsTheNextImage() {
        var widget = createTemporaryObject(widgetComponent, testCase)
        verify(TestImages.loadVersion(CT.model, "4.10", report))
        compare(findChild(widget, "reportFormat").currentIndex, 1)
        verify(TestImages.loadVersion(CT.model, "4.10"))
        compare(findChild(widget, "reportFormat").count, 0)
    }

    function test_viewRowsShowTheStandardViewAndTheLockWithAnImage() {
        var widget = createTemporaryObject(widgetComponent, testCase)
        var view = findChild(widget, "reportView")
        compare(view.count, 2)
        compare(view.textAt(0), "Standard")
        compare(view.textAt(1), "Advanced")
        verify(TestImages.loadVersion(CT.model, "4.10"))
        compare(view.currentIndex, 0)
        compare(findChild(widget, "reportViewLocked").enabled, true)
    }
}
