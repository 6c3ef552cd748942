import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

AbstractButton {
    id: control

    implicitWidth: Theme.defaultControlHeight
    implicitHeight: Theme.defaultControlHeight
    padding: 0
    hoverEnabled: true

    contentItem: KM_ScalableImage {
        source: control.icon.source
        overlayColor: !control.enabled ? Theme.defaultDisabledColor
                    : control.hovered ? Colors.darkerBlue
                    : Theme.defaultAccentColor
    }

    background: Item {
        KM_AccessibilityFrame { visible: control.activeFocus }
    }
}
