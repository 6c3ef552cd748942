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

    // A heading cut short reads whole under the mouse.
    KM_ToolTip {
        visible: control.hovered && control.contentItem.truncated === true
        text: control.text
    }

    background: Rectangle {
        color: control.hovered ? "#EEEEEE" : Colors.lightGrey
    }
}
