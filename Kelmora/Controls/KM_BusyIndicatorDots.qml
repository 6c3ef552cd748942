import QtQuick 2.14
import Kelmora.Style 1.0

Item {
    id: control

    property int count: 8
    property real dotSize: height / 6
    property int interval: 1000
    // Runs from 0 to count once per interval; the dot whose index it passes shrinks.
    property real phase: 0

    implicitWidth: count * 2 * dotSize
    implicitHeight: Theme.defaultControlHeight

    NumberAnimation on phase {
        from: 0
        to: control.count
        duration: control.interval
        loops: Animation.Infinite
        running: control.visible
    }

    Row {
        anchors.centerIn: parent
        spacing: control.dotSize

        Repeater {
            model: control.count

            Rectangle {
                readonly property real passage: (control.phase - index + control.count) % control.count

                width: control.dotSize
                height: width
                radius: width / 2
                color: Colors.textGrey
                scale: passage < 1 ? 1 - 0.7 * Math.sin(passage * Math.PI) : 1
            }
        }
    }
}
