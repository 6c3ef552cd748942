import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

Label {
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM
    color: Theme.defaultForegroundColor
    verticalAlignment: Text.AlignVCenter
}
