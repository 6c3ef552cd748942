import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

Dialog {
    id: control

    parent: Overlay.overlay
    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    modal: true
    padding: Theme.spacingXL
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM

    Overlay.modal: Rectangle { color: Colors.overlayModal }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 300 }
    }

    header: Item {
        implicitHeight: titleText.implicitHeight + Theme.spacingXL

        KM_Text {
            id: titleText
            anchors.left: parent.left
            anchors.right: closeButton.left
            anchors.leftMargin: Theme.spacingXL
            anchors.bottom: parent.bottom
            text: control.title
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeXL
            elide: Text.ElideRight
        }

        KM_IconButton {
            id: closeButton
            objectName: "closeButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.spacingM
            width: 12
            height: 12
            visible: control.closePolicy !== Popup.NoAutoClose
            icon.source: "qrc:/Kelmora/Controls/Assets/Close.svg"
            onClicked: control.close()
        }
    }

    background: Rectangle {
        radius: 3
        color: Theme.defaultBackgroundColor
        border.color: Theme.defaultBorderColor
    }
}
