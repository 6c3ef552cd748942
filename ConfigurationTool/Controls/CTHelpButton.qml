import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

AbstractButton {
    id: control

    text: qsTr("Help")
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM

    contentItem: Text {
        text: control.text
        font.family: Theme.fontFamily
        font.pixelSize: control.font.pixelSize
        font.underline: control.activeFocus || control.hovered
        color: Theme.invertedForegroundColor
        verticalAlignment: Text.AlignVCenter
    }
}
