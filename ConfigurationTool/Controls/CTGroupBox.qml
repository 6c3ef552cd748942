import QtQuick 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

KM_GroupBox {
    id: control

    // The page's Flickable, handed on to the fields inside so that their error
    // tooltips hide when scrolled away.
    property Flickable parentFlickable: null

    padding: Theme.spacingM

    background: Item {
        Rectangle {
            y: control.topPadding - control.padding / 2
            width: parent.width
            height: 1
            color: Theme.defaultDisabledColor
        }
    }
}
