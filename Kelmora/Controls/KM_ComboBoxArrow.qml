import QtQuick 2.14
import Kelmora.Style 1.0

KM_ScalableImage {
    property Item comboBox

    x: comboBox.width - width - Theme.spacingS
    y: (comboBox.height - height) / 2
    width: 12
    height: 12
    source: comboBox.enabled ? "qrc:/Kelmora/Controls/Assets/ArrowDownBlue.svg"
                             : "qrc:/Kelmora/Controls/Assets/ArrowDownGrey.svg"
}
