import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Controls 1.0
import Orvik 1.0
import "../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "CTProceedDialogRows"
    when: windowShown
    visible: true
    width: 1200
    height: 400

    Component {
        id: rowsComponent
        CTProceedDialogRows {
            dialog: CT.model.guiSettings.tpmClear
            text: "Dialog"
            proceedWarning: "Careful"
            choiceName: "dialogChoice"
        }
    }

    SignalSpy { id: warnings; target: CT.model; signalName: "warningMessageRequested" }
    SignalSpy { id: focusWrites; target: CT.model.guiSettings.tpmClear; signalName: "defaultFocusOnProceedChanged" }
    SignalSpy { id: timeoutWrites; target: CT.model.guiSettings.tpmClear; signalName: "timeoutChanged" }
    SignalSpy { id: enabledWrites; target: CT.model.guiSettings.tpmClear; signalName: "timeoutEnabledChanged" }
    TextInput { id: elsewhere }

    function find(rows, name) {
        var item = Support.findByName(rows, name)
        verify(item, name)
        return item
    }

    function init() {
        var dialog = CT.model.guiSettings.tpmClear
        dialog.defaultFocusOnProceed = false
        dialog.timeoutEnabled = false
        dialog.timeout = 30
        warnings.clear()
        focusWrites.clear()
        timeoutWrites.clear()
        enabledWrites.clear()
    }

    function test_showsTheDialogModel() {
        var dialog = CT.model.guiSettings.tpmClear
        var rows = createTemporaryObject(rowsComponent, testCase)
        compare(find(rows, "dialogChoice").currentIndex, 1)
        compare(find(rows, "timeoutEnabled").checked, false)
        compare(find(rows, "timeout").value, 30)
        verify(!find(rows, "timeout").enabled)
        dialog.defaultFocusOnProceed = true
        dialog.timeoutEnabled = true
        dialog.timeout = 45
        compare(find(rows, "dialogChoice").currentIndex, 0)
        compare(find(rows, "timeoutEnabled").checked, true)
        compare(find(rows, "timeout").value, 45)
        verify(find(rows, "timeout").enabled)
    }

    function test_userChoicesAreWrittenAndProceedWarns() {
        var dialog = CT.model.guiSettings.tpmClear
        var rows = createTemporaryObject(rowsComponent, testCase)
        var choice = find(rows, "dialogChoice")
        choice.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(dialog.defaultFocusOnProceed, true)
        compare(warnings.count, 1)
        compare(warnings.signalArguments[0][0], "Careful")
        keyClick(Qt.Key_Down)
        compare(dialog.defaultFocusOnProceed, false)
        compare(warnings.count, 1)

        mouseClick(find(rows, "timeoutEnabled"))
        compare(dialog.timeoutEnabled, true)
        Support.type(testCase, find(rows, "timeout").children[1], "60")
        compare(dialog.timeout, 60)
    }

    function test_notEditableWhileSomethingElseAnswers() {
        var rows = createTemporaryObject(rowsComponent, testCase, { editable: false })
        verify(!find(rows, "dialogChoice").enabled)
        verify(!find(rows, "timeoutEnabled").enabled)
        verify(!find(rows, "timeout").enabled)
    }

    function test_focusPassAndRecreationWriteNothing() {
        var rows = createTemporaryObject(rowsComponent, testCase)
        Support.passThrough([find(rows, "dialogChoice"), find(rows, "timeoutEnabled"),
                             find(rows, "timeout").children[1]], elsewhere)
        rows.destroy()
        createTemporaryObject(rowsComponent, testCase)
        compare(focusWrites.count, 0)
        compare(timeoutWrites.count, 0)
        compare(enabledWrites.count, 0)
    }
}
