import QtQuick 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import Orvik 1.0

// The preview of a multi-choice field, its defaults chosen.
CustomFieldDelegate {
    id: card

    property var options: []
    property var selectedValues: []

    focusTarget: combo
    erroneous: mandatory && choices.selectedStrings.join("").length === 0

    KM_MultiselectComboBox {
        id: combo
        objectName: "multidropdown"
        anchors.fill: parent
        enabled: !card.locked
        model: MultiselectComboBoxListModel {
            id: choices
            stringList: card.options
            selectedStrings: card.selectedValues
        }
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
