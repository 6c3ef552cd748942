import QtQuick 2.14
import Kelmora.Style 1.0

// A hardware-test table: its header, then the CTHardwareTestRow of each test.
// While it is visible, Ctrl+A checks every test that can be checked, or
// unchecks them all when all of them are checked.
Column {
    id: table

    property bool showsRequired: true

    function switchAllTests() {
        var rows = []
        for (var i = 0; i < children.length; ++i) {
            var row = children[i]
            if (row.enabledBox !== undefined && row.visible && row.enabledBox.enabled)
                rows.push(row)
        }
        var allChecked = rows.every(function (row) { return row.enabledBox.checked })
        rows.forEach(function (row) {
            if (allChecked || !row.enabledBox.checked)
                row.switchTest(!allChecked)
        })
    }

    spacing: Theme.spacingS

    Shortcut {
        sequence: "Ctrl+A"
        enabled: table.visible
        onActivated: table.switchAllTests()
    }

    Row {
        spacing: Theme.spacingM

        Row {
            width: Theme.defaultControlWidth
            spacing: Theme.spacingS

            CTText { text: qsTr("Select hardware tests"); font.bold: true }
            CTText { text: "(Ctrl+A)"; color: Colors.midGrey }
        }
        CTText {
            visible: table.showsRequired
            width: Theme.defaultControlWidth / 2
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Required")
            font.family: Theme.fontFamily
            font.bold: true
        }
        CTText { width: Theme.defaultControlWidth; text: qsTr("Pass thresholds"); font.bold: true }
        CTText { text: qsTr("Duration"); font.bold: true }
    }
}
