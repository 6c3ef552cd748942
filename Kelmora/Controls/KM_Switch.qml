import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

Switch {
    id: control

    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM

    indicator: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitHeight: Math.round(0.7 * Theme.defaultControlHeight)
        implicitWidth: Math.round(1.75 * implicitHeight)
        radius: height / 2
        color: !control.enabled ? Theme.defaultDisabledColor
             : control.checked ? Theme.defaultAccentColor : Theme.defaultBorderColor

        Rectangle {
            x: control.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 4
            height: width
            radius: width / 2
            color: Theme.defaultBackgroundColor
            Behavior on x { NumberAnimation { duration: 100 } }
        }

        KM_AccessibilityFrame { visible: control.activeFocus }
    }

    contentItem: KM_Text {
        text: control.text
        font: control.font
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
    }
}
