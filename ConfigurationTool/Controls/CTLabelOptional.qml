import QtQuick 2.14
import Kelmora.Style 1.0

CTLabel {
    id: label

    CTText {
        x: label.leftPadding + label.paintedWidth + Theme.spacingS
        y: label.topPadding + label.paintedHeight - height
        text: qsTr("Optional")
        font.family: Theme.fontFamily
        font.italic: true
        font.pixelSize: Theme.fontSizeS
    }
}
