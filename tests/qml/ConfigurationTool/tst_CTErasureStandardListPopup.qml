import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Dialogs 1.0
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../WidgetTestSupport.js" as Support

// The standards dialog as the security options open it, against the real controller.
TestCase {
    id: testCase
    name: "CTErasureStandardListPopup"
    when: windowShown
    visible: true
    width: 1200
    height: 900

    Component { id: widgetComponent; SecurityOptionWidget {} }

    readonly property string erasureStandards: "<erasure_standards type=\"array\" key=\"standard\">"
        + "<standard enabled=\"true\" id=\"a\" name=\"A\"/>"
        + "<standard enabled=\"false\" id=\"b\" name=\"B\"/>"
        + "<standard selected=\"true\" enabled=\"true\" id=\"c\" name=\"C\"/></erasure_standards>"

    function openDialog() {
        verify(TestImages.loadVersion(CT.model, "4.10", erasureStandards))
        var widget = createTemporaryObject(widgetComponent, testCase)
        Support.findByName(widget, "configureStandards").clicked()
        var popup = Support.findByName(widget, "standardsPopup")
        tryCompare(popup, "opened", true)
        Support.findByName(popup.contentItem, "standardsList").forceLayout()
        return popup
    }

    function box(popup, index) {
        return Support.findByName(popup.contentItem, "standard_" + index)
    }

    function test_titleAndBoxesFollowTheList() {
        var popup = openDialog()
        compare(Support.findByName(popup.contentItem, "title").text, "Configure erasure standards")
        compare(box(popup, 0).text, "A")
        compare(box(popup, 1).checked, false)
        compare(box(popup, 2).checked, true)
        verify(Support.findByName(popup.contentItem, "cancelButton").activeFocus)
        popup.close()
    }

    function test_savingMovesTheChoiceOffADisabledStandard() {
        var popup = openDialog()
        compare(CT.model.erasureStandards.selectedEnabledId, 1)
        mouseClick(box(popup, 2))
        mouseClick(box(popup, 1))
        compare(CT.model.erasureStandards.enabledNames, ["A", "C"])
        mouseClick(Support.findByName(popup.contentItem, "saveButton"))
        tryCompare(popup, "visible", false)
        compare(CT.model.erasureStandards.enabledNames, ["A", "B"])
        compare(CT.model.erasureStandards.selected.name, "A")
        compare(CT.model.erasureStandards.selectedEnabledId, 0)
    }

    function test_disablingAllLeavesSaveDisabledAndCancelRestores() {
        var popup = openDialog()
        mouseClick(box(popup, 0))
        mouseClick(box(popup, 2))
        verify(!Support.findByName(popup.contentItem, "saveButton").enabled)
        mouseClick(Support.findByName(popup.contentItem, "cancelButton"))
        tryCompare(popup, "visible", false)
        compare(CT.model.erasureStandards.enabledNames, ["A", "C"])
        compare(CT.model.erasureStandards.hasEnabled, true)
        compare(CT.model.erasureStandards.selected.name, "C")
    }

    function test_ctrlATogglesAll() {
        var popup = openDialog()
        keyClick(Qt.Key_A, Qt.ControlModifier)
        compare(box(popup, 1).checked, true)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        compare(box(popup, 0).checked, false)
        verify(!CT.model.erasureStandards.hasEnabled)
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "visible", false)
        compare(CT.model.erasureStandards.enabledNames, ["A", "C"])
    }
}
