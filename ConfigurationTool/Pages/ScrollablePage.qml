import QtQuick 2.14
import "PageFocus.js" as PageFocus
import QtQuick.Controls 2.14
import QtQuick.Window 2.14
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

    // Scrolls the least that shows `item` whole, or its top left where it is
    // larger than the page: a control reached with Tab below or above the
    // visible part would otherwise take typing out of sight.
    function ensureVisible(item) {
        var inside = item
        while (inside && inside !== column)
            inside = inside.parent
        if (!inside)
            return
        var area = item.mapToItem(column, 0, 0, item.width, item.height)
        // A control already whole in view stays where it is: it may be
        // under the pointer, between the press that focused it and the
        // release that clicks it.
        if (area.y >= contentY && area.y + area.height <= contentY + height
                && area.x >= contentX && area.x + area.width <= contentX + width)
            return
        var margin = Theme.spacingM
        if (area.y + area.height + margin > contentY + height)
            contentY = Math.max(0, Math.min(area.y + area.height + margin - height, contentHeight - height))
        if (area.y - margin < contentY)
            contentY = Math.max(0, area.y - margin)
        if (area.x + area.width + margin > contentX + width)
            contentX = Math.max(0, Math.min(area.x + area.width + margin - width, contentWidth - width))
        if (area.x - margin < contentX)
            contentX = Math.max(0, area.x - margin)
    }

    contentWidth: column.implicitWidth
    contentHeight: column.implicitHeight
    flickableDirection: Flickable.AutoFlickIfNeeded
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: KM_ScrollBar {}
    ScrollBar.horizontal: KM_ScrollBar {}

    Keys.onPressed: PageFocus.passTab(page, event)

    Connections {
        target: page.visible ? page.Window.window : null
        function onActiveFocusItemChanged() {
            var item = page.Window.window.activeFocusItem
            if (item)
                page.ensureVisible(item)
        }
    }

    Column {
        id: column
        spacing: Theme.spacingXL
        enabled: !page.needsImage || CT.model.hasImage
    }
}
