import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

// Drives a model that offers toggleSelectItemAtIndex, toggleSelectAllItems,
// invertSelection and selectedCount, with the roles "selected" and "text".
ComboBox {
    id: control

    // Keeps the list open against outside clicks and Escape, for hosts that open it
    // on the user's behalf.
    property bool preventPopupClosure: false
    property bool erroneous: false

    signal userSelectionCompleted()

    implicitWidth: Theme.defaultControlWidth
    implicitHeight: Theme.defaultControlHeight
    leftPadding: Theme.spacingS
    rightPadding: indicator.width + 2 * Theme.spacingS
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM
    textRole: "text"
    displayText: model && model.selectedCount > 0 ? qsTr("%1 item(s) selected").arg(model.selectedCount)
                                                  : qsTr("No item selected")

    Keys.onPressed: {
        if (event.modifiers & Qt.ControlModifier && event.key === Qt.Key_A) {
            model.toggleSelectAllItems()
            event.accepted = true
        } else if (event.modifiers & Qt.ControlModifier && event.key === Qt.Key_I) {
            model.invertSelection()
            event.accepted = true
        } else if (event.key === Qt.Key_Space && popup.visible) {
            model.toggleSelectItemAtIndex(highlightedIndex)
            event.accepted = true
        }
    }

    // Not a button: ComboBox closes its list when a button row is clicked, and
    // choosing several rows needs the list to stay open.
    delegate: Rectangle {
        id: row

        readonly property bool highlighted: control.highlightedIndex === index || pointer.containsMouse

        width: ListView.view ? ListView.view.width : control.width
        height: Theme.defaultControlHeight
        color: highlighted ? Theme.invertedBackgroundColor : Theme.defaultBackgroundColor

        Row {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacingS
            anchors.rightMargin: Theme.spacingS
            spacing: Theme.spacingS

            KM_ScalableImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                opacity: model.selected ? 1 : 0
                source: row.highlighted ? "qrc:/Kelmora/Controls/Assets/CheckMarkWhite.svg"
                                        : "qrc:/Kelmora/Controls/Assets/CheckMarkBlue.svg"
            }

            KM_Text {
                width: parent.width - 12 - parent.spacing
                height: parent.height
                text: model.text
                font.family: Theme.fontFamily
                font.weight: model.selected ? Font.DemiBold : Font.Normal
                color: row.highlighted ? Theme.invertedForegroundColor : Theme.defaultForegroundColor
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }

        MouseArea {
            id: pointer
            anchors.fill: parent
            hoverEnabled: true
            onClicked: control.model.toggleSelectItemAtIndex(index)
        }
    }

    indicator: KM_ComboBoxArrow { comboBox: control }

    contentItem: KM_Text {
        text: control.displayText
        color: control.enabled ? Theme.defaultForegroundColor : Colors.midGrey
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: KM_FieldBackground {
        control: control
        erroneous: control.erroneous
    }

    popup: KM_ComboBoxPopup {
        comboBox: control
        closePolicy: control.preventPopupClosure ? Popup.NoAutoClose
                                                 : Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        onClosed: control.userSelectionCompleted()
    }
}
