import QtQuick 2.14
import Kelmora.Style 1.0

// A hardware-test table: its header, then the CTHardwareTestRow of each test.
// While it is visible, Ctrl+A checks every test that can be checked, or
// unchecks them all when all of them are checked.
Column {
    id: table

    property bool showsRequired: true
    // The columns are as narrow as their contents allow, so that the table
    // fits beside the navigation at the window's smallest size: the names as
    // wide as the longest, which is never cut.
    readonly property real nameWidth: {
        var widest = 0.6 * Theme.defaultControlWidth
        for (var i = 0; i < children.length; ++i) {
            var row = children[i]
            if (row.enabledBox !== undefined && row.visible)
                widest = Math.max(widest, row.enabledBox.implicitWidth)
        }
        return Math.ceil(widest)
    }
    readonly property real requiredWidth: Math.ceil(Math.max(requiredHeading.implicitWidth, Theme.defaultControlHeight))
    // A setting's slider and number, or the first of two settings side by side.
    readonly property real settingWidth: 0.75 * Theme.defaultControlWidth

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

        Flow {
            width: table.nameWidth
            spacing: Theme.spacingS

            CTText {
                width: Math.min(implicitWidth, table.nameWidth)
                text: qsTr("Select hardware tests")
                font.bold: true
                wrapMode: Text.Wrap
            }
            CTText { text: "(Ctrl+A)"; color: Colors.midGrey }
        }
        CTText {
            id: requiredHeading
            visible: table.showsRequired
            width: table.requiredWidth
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Required")
            font.family: Theme.fontFamily
            font.bold: true
        }
        CTText {
            width: table.settingWidth
            text: qsTr("Pass thresholds")
            font.bold: true
            wrapMode: Text.Wrap
        }
        CTText { text: qsTr("Duration"); font.bold: true }
    }
}
