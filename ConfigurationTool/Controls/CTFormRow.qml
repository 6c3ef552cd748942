import QtQuick 2.14
import Kelmora.Style 1.0

// One row of a form: its label, then the controls declared inside the row.
Row {
    id: row

    property alias text: label.text
    property alias indentLevel: label.indentLevel
    property alias label: label
    // The label adds "Optional" for a field that may stay empty.
    property alias optional: label.optional
    // The name test automation finds the label by, where a widget gives one.
    property string labelAutomationName

    spacing: Theme.spacingL

    CTLabelOptional {
        id: label
        readonly property string testAutomationName: row.labelAutomationName
        optional: false
        anchors.verticalCenter: parent.verticalCenter
    }
}
