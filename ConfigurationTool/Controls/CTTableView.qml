import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

Item {
    id: control

    // Laid out by the user; it scrolls sideways together with the rows.
    property Item headerContentItem: null
    property alias model: body.model
    property Component rowDelegate
    property int rowHeight: Theme.defaultControlHeight
    property int columnSpacing: Theme.spacingM
    property int contentLeftMargin: Theme.spacingL
    property int contentRightMargin: Theme.spacingL
    readonly property alias rows: body.rows
    // The rows' view, for scrolling it.
    readonly property alias body: body
    readonly property real availableWidth: body.width - contentLeftMargin - contentRightMargin
    readonly property real rowWidth: Math.max(body.width, headerContentItem ? headerContentItem.width : 0)
    // The height that shows the header, every row and the scroll bar under them.
    readonly property real fullHeight: headerBackground.height + body.contentHeight + sideBar.height
    // The room each row keeps under its cells for an error hint, by row.
    property var hintRooms: ({})

    // Called by a row whose hint room changed; the rows below it move.
    function setRowHintRoom(row, room) {
        if (row < 0 || (hintRooms[row] || 0) === room)
            return
        hintRooms[row] = room
        Qt.callLater(body.forceLayout)
    }

    onHeaderContentItemChanged: if (headerContentItem) headerContentItem.parent = header.contentItem
    // Rows are as wide as the header, which grows with its texts' language.
    onRowWidthChanged: Qt.callLater(body.forceLayout)

    Rectangle {
        id: headerBackground
        width: parent.width
        height: header.height + 1
        color: Colors.lightGrey

        Flickable {
            id: header
            width: parent.width
            height: control.headerContentItem ? control.headerContentItem.height : 0
            contentWidth: control.rowWidth
            contentX: body.contentX
            interactive: false
            clip: true
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.defaultBorderColor
        }
    }

    TableView {
        id: body
        objectName: "tableBody"

        // What the row delegates read their height and margins from.
        readonly property Item table: control

        anchors.top: headerBackground.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        columnSpacing: control.columnSpacing
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height || contentWidth > width
        delegate: control.rowDelegate
        columnWidthProvider: function () { return control.rowWidth }
        // One column as wide as a row. Set here, not left to the table, so an empty
        // table still scrolls its header sideways to what stands at its right end
        // (the custom fields' add button).
        contentWidth: control.rowWidth
        rowHeightProvider: function (row) { return control.rowHeight + (control.hintRooms[row] || 0) }

        onWidthChanged: forceLayout()
        // A shrinking table would otherwise stay scrolled into the empty space below it.
        onContentHeightChanged: if (contentHeight < height) contentY = originY

        ScrollBar.horizontal: KM_ScrollBar { id: sideBar }
        ScrollBar.vertical: KM_ScrollBar {}
    }
}
