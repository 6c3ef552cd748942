import QtQuick 2.14
import Kelmora.Style 1.0

// Drawn just outside its parent so that the focus mark never covers the control's
// own border, which carries the error colour.
Rectangle {
    readonly property int offset: Theme.accessibilityBorderPadding + Theme.accessibilityBorderWidth

    anchors.fill: parent
    anchors.margins: -offset
    radius: (parent && parent.radius !== undefined ? parent.radius : 0) + offset
    color: "transparent"
    border.color: Theme.defaultAccessibilityColor
    border.width: Theme.accessibilityBorderWidth
}
