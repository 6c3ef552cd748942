import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

AbstractButton {
    id: control

    property int elide: Text.ElideRight

    focusPolicy: Qt.ClickFocus
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM
    leftPadding: Theme.spacingM
    rightPadding: Theme.spacingM

    contentItem: KM_Text {
        text: control.text
        font: control.font
        elide: control.elide
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        color: control.hovered ? "#EEEEEE" : Colors.lightGrey
    }
}
