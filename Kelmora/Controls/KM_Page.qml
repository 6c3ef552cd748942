import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

Page {
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM
    background: Rectangle { color: Theme.defaultBackgroundColor }
}
