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
        // On a page every group's rule runs to the same place: the page's
        // right edge, or its widest group's where that is further.
        Rectangle {
            y: control.topPadding - control.padding / 2
            width: control.parentFlickable
                   ? Math.max(parent.width, control.parentFlickable.width, control.parentFlickable.contentWidth) - control.x
                   : parent.width
            height: 1
            color: Theme.defaultDisabledColor
        }
    }
}
