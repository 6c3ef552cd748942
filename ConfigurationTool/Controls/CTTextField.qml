import QtQuick 2.14
import Kelmora.Controls 1.0

KM_TextField {
    id: control

    property Flickable ancestorFlickable: null
    readonly property alias hideToolTip: watcher.outOfView

    CTOutOfViewWatcher {
        id: watcher
        item: control
        flickable: control.ancestorFlickable
    }
}
