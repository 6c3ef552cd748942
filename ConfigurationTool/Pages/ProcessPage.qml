import QtQuick 2.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

ScrollablePage {
    id: page

    // A new connection row makes the content grow; the page follows it down
    // once it has.
    property bool followNewRow: false

    onContentHeightChanged: {
        if (!followNewRow)
            return
        followNewRow = false
        contentY = Math.max(0, contentHeight - height)
    }

    ProcessOptionWidget { parentFlickable: page }
    ProcessShowMoreWidget { parentFlickable: page }
    ProcessConnectedDevicesWidget { parentFlickable: page }
    NvmeOverFabricsWidget {
        parentFlickable: page
        shown: !CT.model.hasImage || CT.model.version.greaterThanOrEqual("4.10.0")
        onItemAdded: page.followNewRow = true
    }
}
