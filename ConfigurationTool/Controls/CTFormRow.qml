import QtQuick 2.14
import Kelmora.Style 1.0
import "CTHintRoom.js" as CTHintRoom

// One row of a form: its label, then the controls declared inside the row.
// Below the controls the row keeps room for the error hint of a field in it.
Row {
    id: row

    property alias text: label.text
    property alias indentLevel: label.indentLevel
    property alias label: label
    // The label adds "Optional" for a field that may stay empty.
    property alias optional: label.optional
    // The name test automation finds the label by, where a widget gives one.
    property string labelAutomationName
    // Whether any control of the row takes input: the label looks disabled
    // when none does.
    readonly property bool controlsEnabled: {
        for (var i = 0; i < children.length; ++i) {
            var child = children[i]
            if (child !== label && child.visible && child.enabled)
                return true
        }
        return false
    }

    spacing: Theme.spacingL
    bottomPadding: CTHintRoom.below(row)

    CTLabelOptional {
        id: label
        readonly property string testAutomationName: row.labelAutomationName
        optional: false
        // Centred on the controls, above the hint's room.
        y: row.topPadding + (row.height - row.topPadding - row.bottomPadding - height) / 2
        enabled: row.controlsEnabled
    }
}
