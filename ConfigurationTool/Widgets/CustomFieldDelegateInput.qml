import QtQuick 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

// The preview of a text field: what the operator will type, checked against
// the field's pattern. Nothing typed here goes back into the configuration.
CustomFieldDelegate {
    id: card

    property string value
    property string pattern
    property bool hasRegex: false
    property bool regexValid: false
    property var regularExpression
    property string regexError

    readonly property bool acceptable: !hasRegex || !regexValid || field.acceptableInput
    readonly property string toolTipText: {
        if (!hasRegex)
            return hint
        var text = qsTr("Hint: %1").arg(hint) + "\n"
        if (regexValid)
            return text + qsTr("Regular expression: %1").arg(pattern)
        text += qsTr("Invalid regular expression: %1").arg(pattern)
        return regexError.length > 0 ? text + "\n" + regexError : text
    }

    focusTarget: field
    erroneous: (mandatory && field.text.trim().length === 0) || (field.text.length > 0 && !acceptable)

    KM_TextField {
        id: field
        objectName: "input"
        anchors.fill: parent
        maximumLength: 1023
        text: card.value
        enabled: !card.locked
        erroneous: card.erroneous
        validator: card.hasRegex && card.regexValid ? regexValidator : null
        onActiveFocusChanged: {
            if (activeFocus) {
                selectAll()
                card.updateCurrentIndex()
            }
        }

        RegularExpressionValidator {
            id: regexValidator
            regularExpression: card.regexValid ? card.regularExpression : /.*/
        }

        MouseArea {
            id: hover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }

        KM_ToolTip {
            visible: (hover.containsMouse || field.activeFocus) && card.toolTipText.length > 0
            timeout: 2000
            text: card.toolTipText
        }
    }
}
