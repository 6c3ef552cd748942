import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

// Cards in a grid that fills the width with as many columns as fit.
FocusScope {
    id: view

    property int preferredCardWidth: 300
    property int preferredCardHeight: 200
    property int preferredSpacing: 0
    // Positive: exactly this many columns.
    property int forcedColumns: 0
    property bool focusable: false
    property alias model: grid.model
    property alias delegate: grid.delegate
    readonly property alias grid: grid
    readonly property int columns: forcedColumns > 0
                                   ? forcedColumns
                                   : Math.max(1, Math.floor(grid.width / (preferredCardWidth + preferredSpacing)))

    // The i-th card, or null.
    function elementAt(i) {
        var cards = grid.contentItem.children
        return i >= 0 && i < cards.length ? cards[i] : null
    }

    activeFocusOnTab: focusable

    GridView {
        id: grid
        objectName: "CardViewGrid"

        anchors.fill: parent
        anchors.margins: Theme.spacingM
        anchors.rightMargin: Theme.spacingM + scrollBar.width
        cellWidth: Math.floor(width / view.columns)
        cellHeight: view.preferredCardHeight + view.preferredSpacing
        interactive: contentHeight > height
        keyNavigationEnabled: true
        focus: true
        clip: true

        ScrollBar.vertical: KM_ScrollBar { id: scrollBar }
    }
}
