import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

Slider {
    id: control

    from: 1
    to: 100
    implicitWidth: Theme.defaultControlWidth
    implicitHeight: Theme.defaultControlHeight

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: 4
        radius: 2
        color: Theme.defaultDisabledColor

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: parent.radius
            color: control.enabled ? Theme.defaultSuccessColor : Theme.defaultBorderColor
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 15
        height: 15
        radius: width / 2
        color: Theme.defaultBackgroundColor
        border.color: control.enabled ? Theme.defaultSuccessColor : Theme.defaultBorderColor
        border.width: 2

        KM_AccessibilityFrame { visible: control.activeFocus }
    }
}
