import QtQuick 2.14
import Kelmora.Style 1.0

// Dots on a circle, shrinking one after another, so that the indicator keeps
// within a square as small as an icon.
Item {
    id: control

    property int count: 8
    property real dotSize: height / 6
    property int interval: 1000
    // Runs from 0 to count once per interval; the dot whose index it passes shrinks.
    property real phase: 0

    implicitWidth: Theme.defaultControlHeight
    implicitHeight: Theme.defaultControlHeight

    NumberAnimation on phase {
        from: 0
        to: control.count
        duration: control.interval
        loops: Animation.Infinite
        running: control.visible
    }

    Repeater {
        model: control.count

        Rectangle {
            readonly property real passage: (control.phase - index + control.count) % control.count
            readonly property real angle: 2 * Math.PI * index / control.count
            readonly property real orbit: (Math.min(control.width, control.height) - control.dotSize) / 2

            x: control.width / 2 + orbit * Math.sin(angle) - width / 2
            y: control.height / 2 - orbit * Math.cos(angle) - height / 2
            width: control.dotSize
            height: width
            radius: width / 2
            color: Colors.textGrey
            scale: passage < 1 ? 1 - 0.7 * Math.sin(passage * Math.PI) : 1
        }
    }
}
