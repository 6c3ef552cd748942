import QtQuick 2.14
import Kelmora.Style 1.0

// The frame of every input box: the red border tells the user which field to fix.
Rectangle {
    property Item control
    property bool erroneous: false

    radius: 3
    color: control.enabled ? Theme.defaultBackgroundColor : Theme.defaultDisabledColor
    border.width: 1
    border.color: erroneous ? Colors.kelmoraRed : Theme.defaultBorderColor

    KM_AccessibilityFrame { visible: control.activeFocus }
}
