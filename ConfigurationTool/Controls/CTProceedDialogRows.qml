import QtQuick 2.14
import Kelmora.Style 1.0
import Orvik 1.0
import "CTHintRoom.js" as CTHintRoom

// A start-up dialog of the booted product: which answer it focuses and the
// count-down after which it takes that answer, over one ProceedDialogModel.
// Choosing "proceed" shows `proceedWarning` when there is one.
Column {
    id: rows

    property QtObject dialog: null
    property alias text: choiceRow.text
    property string proceedWarning: ""
    // False while something else answers the dialog.
    property bool editable: true
    property bool indentTimeout: false
    property string choiceName: "choice"
    property string timeoutEnabledName: "timeoutEnabled"
    property string timeoutName: "timeout"

    spacing: Theme.spacingM

    CTFormRow {
        id: choiceRow

        CTComboBox {
            objectName: rows.choiceName
            model: [qsTr("Yes, proceed"), qsTr("No, skip")]
            enabled: rows.editable
            selectedIndex: rows.dialog && rows.dialog.defaultFocusOnProceed ? 0 : 1
            onActivated: {
                rows.dialog.defaultFocusOnProceed = index === 0
                if (index === 0 && rows.proceedWarning !== "")
                    CT.model.warningMessageRequested(rows.proceedWarning)
            }
        }
    }

    Row {
        id: timeoutRow
        spacing: Theme.spacingL
        // Room for the count-down field's error hint, as a form row keeps.
        bottomPadding: CTHintRoom.below(timeoutRow)

        CTCheckBox {
            id: timeoutEnabled
            objectName: rows.timeoutEnabledName
            y: (parent.height - parent.bottomPadding - height) / 2
            leftPadding: rows.indentTimeout ? Theme.spacingL : 0
            width: 1.3 * Theme.defaultControlWidth
            text: qsTr("Timeout (seconds)")
            enabled: rows.editable
            checked: rows.dialog ? rows.dialog.timeoutEnabled : false
            onToggled: rows.dialog.timeoutEnabled = checked
        }

        CTSliderWithTextField {
            objectName: rows.timeoutName
            from: rows.dialog ? rows.dialog.minTimeout : 0
            to: rows.dialog ? rows.dialog.maxTimeout : 0
            enabled: timeoutEnabled.checked && rows.editable
            target: rows.dialog
            targetProperty: "timeout"
        }
    }
}
