import QtQuick 2.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// The custom-field table scrolls by itself, so this page does not.
Item {
    id: page

    readonly property alias widget: widget

    function reset() {}

    // Shown, the page holds the focus: Tab goes on to its first control, as
    // on the other pages.
    Keys.onPressed: {
        if (!page.activeFocus || (event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab))
            return
        var next = page.nextItemInFocusChain(event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier))
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason)
        event.accepted = true
    }

    CustomFieldsWidget {
        id: widget
        anchors.fill: parent
        enabled: CT.model.hasImage
    }
}
