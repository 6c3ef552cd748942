import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

Button {
    id: control

    enum KM_ButtonStyle { Default, Primary, Secondary, Success, Warning }

    property int buttonStyle: KM_Button.Default
    property real radius: 6
    readonly property var scheme: schemeOf(buttonStyle)

    // fill: normal, hovered, pressed
    function schemeOf(style) {
        switch (style) {
        case KM_Button.Primary:
            return { fill: [Colors.kelmoraBlue, Colors.darkerBlue, Colors.darkBlue], border: Colors.kelmoraBlue, text: Colors.white }
        case KM_Button.Secondary:
            return { fill: [Colors.white, Colors.lightGrey, Colors.disabled], border: Colors.kelmoraBlue, text: Colors.kelmoraBlue }
        case KM_Button.Success:
            return { fill: [Colors.brightGreen, Colors.darkerGreen, Colors.darkGreen], border: Colors.brightGreen, text: Colors.white }
        case KM_Button.Warning:
            return { fill: [Colors.pink, Colors.lightRed, Colors.red], border: Colors.pink, text: Colors.white }
        default:
            return { fill: [Colors.white, Colors.lightGrey, Colors.disabled], border: Theme.defaultBorderColor, text: Theme.defaultForegroundColor }
        }
    }

    implicitHeight: 1.6 * Theme.defaultControlHeight
    leftPadding: Theme.spacingL
    rightPadding: Theme.spacingL
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM
    font.weight: Font.DemiBold

    contentItem: Item {
        readonly property color foreground: control.enabled ? control.scheme.text : Colors.white
        readonly property bool iconOnly: control.display === AbstractButton.IconOnly

        implicitWidth: iconOnly ? control.icon.width : label.implicitWidth
        implicitHeight: iconOnly ? control.icon.height : label.implicitHeight

        KM_ScalableImage {
            anchors.centerIn: parent
            width: control.icon.width
            height: control.icon.height
            visible: parent.iconOnly
            source: control.icon.source
            overlayColor: parent.foreground
        }

        Text {
            id: label
            anchors.fill: parent
            visible: !parent.iconOnly
            text: control.text
            font: control.font
            color: parent.foreground
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        radius: control.radius
        color: !control.enabled ? Theme.defaultBorderColor
             : control.down ? control.scheme.fill[2]
             : control.hovered ? control.scheme.fill[1]
             : control.scheme.fill[0]
        border.width: control.enabled ? 1 : 0
        border.color: control.scheme.border

        KM_AccessibilityFrame { visible: control.activeFocus }
    }
}
