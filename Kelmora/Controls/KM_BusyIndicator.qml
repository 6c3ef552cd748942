import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

BusyIndicator {
    id: control

    implicitWidth: 2 * Theme.defaultControlHeight
    implicitHeight: implicitWidth

    contentItem: Grid {
        id: grid

        readonly property real tileSize: (Math.min(control.availableWidth, control.availableHeight) - 2 * spacing) / 3

        columns: 3
        spacing: 2
        visible: control.running

        Repeater {
            model: [0.82, 0.76, 0.70, 0.76, 0.70, 0.64, 0.64, 0.58, 0.45]

            Item {
                width: grid.tileSize
                height: grid.tileSize

                Rectangle {
                    id: tile
                    anchors.centerIn: parent
                    width: parent.width
                    height: parent.height
                    radius: 2
                    color: Theme.defaultAccentColor

                    SequentialAnimation on scale {
                        running: control.running && control.visible
                        loops: Animation.Infinite
                        NumberAnimation { to: modelData; duration: 575; easing.type: Easing.InOutQuad }
                        NumberAnimation { to: 1; duration: 575; easing.type: Easing.InOutQuad }
                    }
                }
            }
        }
    }
}
