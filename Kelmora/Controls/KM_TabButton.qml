import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

TabButton {
    id: control

    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM
    hoverEnabled: true

    contentItem: KM_Text {
        text: control.text
        font: control.font
        color: control.enabled ? (control.checked ? Colors.darkBlue : Theme.defaultForegroundColor) : Colors.midGrey
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        color: control.hovered ? Colors.lightGrey : Theme.defaultBackgroundColor

        Rectangle {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: control.checked ? parent.width : 0
            height: 2
            color: Colors.darkBlue
            Behavior on width { NumberAnimation { duration: 200 } }
        }

        KM_AccessibilityFrame { visible: control.activeFocus }
    }
}
