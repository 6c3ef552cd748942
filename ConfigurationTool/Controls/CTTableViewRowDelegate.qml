import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0
import "CTHintRoom.js" as CTHintRoom

// The row of a CTTableView: the view's margins become the row's padding, so that
// the cells line up with the header.
ItemDelegate {
    id: row

    readonly property Item table: TableView.view ? TableView.view.table : null
    // The row of the table this delegate shows, set by its user from the
    // delegate's `row`.
    property int tableRow: -1
    // Room under the cells for the error hint of a field among them.
    readonly property real hintRoom: contentItem ? CTHintRoom.below(contentItem) : 0

    function reportHintRoom() {
        if (table)
            table.setRowHintRoom(tableRow, hintRoom)
    }

    height: table ? table.rowHeight + hintRoom : Theme.defaultControlHeight
    leftPadding: table ? table.contentLeftMargin : 0
    rightPadding: table ? table.contentRightMargin : 0
    topPadding: 0
    bottomPadding: hintRoom

    onHintRoomChanged: reportHintRoom()
    onTableRowChanged: reportHintRoom()
    onTableChanged: reportHintRoom()
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM

    background: Rectangle {
        color: row.hovered ? Colors.lightGrey : Theme.defaultBackgroundColor

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.defaultBorderColor
        }
    }
}
