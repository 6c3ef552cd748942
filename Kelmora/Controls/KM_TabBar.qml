import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

TabBar {
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM

    background: Rectangle {
        color: Theme.defaultBackgroundColor

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.defaultBorderColor
        }
    }
}
