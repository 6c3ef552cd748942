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

    function test_viewShowsAndWritesTheSettings_data() {
        return [{ tag: "standard", stored: "standard", index: 0, locked: false },
                { tag: "advanced, locked", stored: "advanced", index: 1, locked: true },
                { tag: "unknown", stored: "compact", index: 0, locked: false }]
    }

    function test_viewShowsAndWritesTheSettings(data) {
        verify(TestImages.loadVersion(CT.model, "4.10", "<settings><gui><report_view locked=\"" + data.locked + "\">"
                                      + data.stored + "</report_view></gui></settings>"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        var view = findChild(widget, "reportView")
        var locked = findChild(widget, "reportViewLocked")
        compare(view.currentIndex, data.index)
        compare(locked.checked, data.locked)
        view.activated(1 - data.index)
        compare(CT.model.guiSettings.reportView.selectedModeId,
                data.index === 0 ? ImagePreferences.RVT_ADVANCED : ImagePreferences.RVT_STANDARD)
        mouseClick(locked)
        compare(CT.model.guiSettings.reportView.locked, !data.locked)
        CT.model.guiSettings.reportView.selectedModeId = ImagePreferences.RVT_ADVANCED
        compare(view.currentIndex, 1)
    }
}
