import QtQuick 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

// One row of a hardware-test table: the box that switches the test on, named
// after the test, the "Required" box where the table has that column, then the
// test's own settings.
Row {
    id: row

    property alias text: enabledBox.text
    // The test's flags model: enabled, required.
    property QtObject test: null
    // Whether the image's version knows the test.
    property bool shown: true
    property bool showsRequired: true
    property bool requiredEditable: true
    readonly property alias enabledBox: enabledBox
    readonly property alias requiredBox: requiredBox
    // The table the row stands in, which gives the columns their widths.
    readonly property Item table: parent && parent.nameWidth !== undefined ? parent : null
    readonly property real settingWidth: table ? table.settingWidth : Theme.defaultControlWidth
    default property alias settings: settingsRow.data

    // What checking or unchecking the test does, for the box and for Ctrl+A.
    // A row whose test takes settings along overrides it.
    function switchTest(on) {
        row.test.enabled = on
    }

    visible: shown
    spacing: Theme.spacingM

    CTCheckBox {
        id: enabledBox
        objectName: "enabled"
        width: row.table ? row.table.nameWidth : implicitWidth
        anchors.verticalCenter: parent.verticalCenter
        checked: !!row.test && row.test.enabled
        enabled: row.requiredEditable && !(row.test && row.test.required)
        onToggled: row.switchTest(checked)
    }

    Item {
        visible: row.showsRequired
        width: row.table ? row.table.requiredWidth : Theme.defaultControlWidth / 2
        height: Theme.defaultControlHeight
        anchors.verticalCenter: parent.verticalCenter

        KM_CheckBox {
            id: requiredBox
            objectName: "required"
            anchors.centerIn: parent
            checked: !!row.test && row.test.required
            enabled: row.requiredEditable
            onToggled: row.test.required = checked
        }
    }

    Row {
        id: settingsRow
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingM
    }
}
