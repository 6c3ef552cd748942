import QtQuick 2.14
import Kelmora.Style 1.0

Rectangle {
    property int checkState: Qt.Unchecked
    readonly property bool marked: checkState !== Qt.Unchecked

    implicitWidth: Math.round(0.7 * Theme.defaultControlHeight)
    implicitHeight: implicitWidth
    radius: 4
    color: !marked ? Theme.defaultBackgroundColor
         : enabled ? Theme.defaultAccentColor : Theme.defaultBorderColor
    border.width: marked ? 0 : 1
    border.color: Theme.defaultBorderColor

    KM_ScalableImage {
        anchors.fill: parent
        anchors.margins: 2
        visible: parent.marked
        source: parent.checkState === Qt.Checked ? "qrc:/Kelmora/Controls/Assets/CheckMarkWhite.svg"
                                                 : "qrc:/Kelmora/Controls/Assets/HorizontalLine.svg"
    }
}
