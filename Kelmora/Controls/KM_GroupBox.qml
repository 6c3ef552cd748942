import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

GroupBox {
    id: control

    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM

    label: KM_Text {
        x: control.leftPadding
        width: control.availableWidth
        text: control.title
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSizeL
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    background: Item {}
}
