import QtQuick 2.14
import Kelmora.Style 1.0

Text {
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM
    color: Theme.defaultForegroundColor
}
