import QtQuick 2.14

// Tells when an item has left the visible part of a Flickable, so that the error
// tooltip below a field does not float over the content scrolled into its place.
QtObject {
    id: watcher

    property Item item
    property Flickable flickable: null
    property bool outOfView: false

    function update() {
        if (!flickable || !item) {
            outOfView = false
            return
        }
        var topLeft = item.mapToItem(flickable, 0, 0)
        var bottomRight = item.mapToItem(flickable, item.width, item.height)
        outOfView = topLeft.x < 0 || bottomRight.y < 0
            || bottomRight.x > flickable.width || bottomRight.y > flickable.height
    }

    onFlickableChanged: update()
    Component.onCompleted: update()

    property Connections tracking: Connections {
        target: watcher.flickable
        function onWidthChanged() { watcher.update() }
        function onHeightChanged() { watcher.update() }
        function onContentXChanged() { watcher.update() }
        function onContentYChanged() { watcher.update() }
    }
}
