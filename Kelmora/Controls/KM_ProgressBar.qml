import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

ProgressBar {
    id: control

    from: 0
    to: 1
    implicitWidth: Theme.defaultControlWidth
    implicitHeight: 8

    background: Rectangle {
        radius: 4
        color: Theme.defaultDisabledColor
    }

    contentItem: Item {
        clip: true

        Rectangle {
            id: bar
            width: control.indeterminate ? parent.width / 3 : control.visualPosition * parent.width
            height: parent.height
            radius: 4
            color: Theme.defaultAccentColor

            NumberAnimation on x {
                running: control.indeterminate && control.visible
                from: -bar.width
                to: control.width
                duration: 1000
                loops: Animation.Infinite
            }
        }
    }
}
