import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import Orvik 1.0

// The frame of a page: its widgets in one column that scrolls when it outgrows
// the page, and that takes input only while an image is open.
Flickable {
    id: page

    default property alias widgets: column.data
    property bool needsImage: true

    function reset() {
        contentX = 0
        contentY = 0
    }

    contentWidth: column.implicitWidth
    contentHeight: column.implicitHeight
    flickableDirection: Flickable.AutoFlickIfNeeded
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: KM_ScrollBar {}
    ScrollBar.horizontal: KM_ScrollBar {}

    Column {
        id: column
        spacing: Theme.spacingXL
        enabled: !page.needsImage || CT.model.hasImage
    }
}
