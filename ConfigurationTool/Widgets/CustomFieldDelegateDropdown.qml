import QtQuick 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

// The preview of a drop-down field, opened at its default option.
CustomFieldDelegate {
    id: card

    property var options: []
    property string selectedEntry

    focusTarget: combo
    erroneous: mandatory && combo.currentText.length === 0

    KM_ComboBox {
        id: combo
        objectName: "dropdown"
        anchors.fill: parent
        model: card.options
        currentIndex: card.options.indexOf(card.selectedEntry)
        enabled: !card.locked
        onActiveFocusChanged: if (activeFocus) card.updateCurrentIndex()

        MouseArea {
            id: hover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }

        KM_ToolTip {
            visible: hover.containsMouse && card.hint.length > 0
            timeout: 2000
            text: card.hint
        }
    }
}
