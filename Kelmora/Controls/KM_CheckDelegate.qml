import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

CheckDelegate {
    id: control

    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM
    hoverEnabled: true

    indicator: KM_CheckIndicator {
        x: control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        checkState: control.checkState
    }

    contentItem: KM_Text {
        text: control.text
        font: control.font
        rightPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        color: control.hovered ? Colors.lightGrey : Theme.defaultBackgroundColor

        KM_AccessibilityFrame { visible: control.activeFocus }
    }
}
