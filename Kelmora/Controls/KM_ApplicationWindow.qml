import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

ApplicationWindow {
    color: Theme.defaultBackgroundColor
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM
    palette.text: Theme.defaultForegroundColor
    palette.windowText: Theme.defaultForegroundColor
    palette.buttonText: Theme.defaultForegroundColor
}
