import QtQuick 2.14
import Kelmora.Style 1.0

// One row of a form: its label, then the controls declared inside the row.
Row {
    property alias text: label.text
    property alias indentLevel: label.indentLevel
    property alias label: label

    spacing: Theme.spacingL

    CTLabel {
        id: label
        anchors.verticalCenter: parent.verticalCenter
    }
}
