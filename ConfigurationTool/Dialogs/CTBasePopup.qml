import QtQuick 2.14
import QtQuick.Controls 2.14
import QtGraphicalEffects 1.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

// The frame of the tool's modal popups, centred over the window.
Popup {
    id: control

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: Theme.spacingXL

    Overlay.modal: Rectangle { color: Colors.overlayModal }

    background: Item {
        Glow {
            anchors.fill: frame
            source: frame
            radius: 6
            samples: 13
            color: Theme.defaultBorderColor
            transparentBorder: true
        }

        Rectangle {
            id: frame
            anchors.fill: parent
            radius: 3
            color: Theme.defaultBackgroundColor
            border.color: Theme.defaultBorderColor
        }

        KM_IconButton {
            objectName: "closeButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.spacingM
            width: 12
            height: 12
            visible: control.closePolicy !== Popup.NoAutoClose
            icon.source: "qrc:/Assets/Icons/Close.svg"
            onClicked: control.close()
        }
    }
}
