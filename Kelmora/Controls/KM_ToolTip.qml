import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

ToolTip {
    id: control

    padding: Theme.spacingS
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeS

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.invertedForegroundColor
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        radius: 4
        color: Theme.defaultTooltipColor
    }
}
