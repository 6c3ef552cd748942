import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

// The row of a CTTableView: the view's margins become the row's padding, so that
// the cells line up with the header.
ItemDelegate {
    id: row

    readonly property Item table: TableView.view ? TableView.view.table : null

    height: table ? table.rowHeight : Theme.defaultControlHeight
    leftPadding: table ? table.contentLeftMargin : 0
    rightPadding: table ? table.contentRightMargin : 0
    topPadding: 0
    bottomPadding: 0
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
