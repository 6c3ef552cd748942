import QtQuick 2.14
import "PageFocus.js" as PageFocus
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// The custom-field table scrolls by itself, so this page does not.
Item {
    id: page

    readonly property alias widget: widget

    function reset() {}

    Keys.onPressed: PageFocus.passTab(page, event)

    CustomFieldsWidget {
        id: widget
        anchors.fill: parent
        enabled: CT.model.hasImage
    }
}
