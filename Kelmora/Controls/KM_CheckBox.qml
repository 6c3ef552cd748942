import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

CheckBox {
    id: control

    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM
    padding: 0
    spacing: Theme.spacingM

    indicator: KM_CheckIndicator {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        checkState: control.checkState

        KM_AccessibilityFrame { visible: control.activeFocus }
    }

    contentItem: KM_Text {
        text: control.text
        font: control.font
        color: control.enabled ? Theme.defaultForegroundColor : Colors.midGrey
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
        // A text longer than the box is given wraps into further lines.
        wrapMode: Text.Wrap
    }
}
