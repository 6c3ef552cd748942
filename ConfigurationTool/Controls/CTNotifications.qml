import QtQuick 2.14
import Kelmora.Style 1.0

// The notification area: notes pile up from the bottom, the newest lowest.
ListView {
    id: view

    // The width the footer's buttons take at the window's right edge: notes
    // stay left of it, their text wrapping, since a note lasts until it fades
    // and would keep the user from the buttons until then.
    property real buttonsRoom: 0

    // Each function takes one object, as the controller's messages arrive.
    function createNotification(note) {
        notes.insert(0, { text: note.message, type: note.type, messageId: note.messageId || "" })
        Qt.callLater(view.positionViewAtBeginning)
    }

    // Every note with the id goes, the oldest first.
    function dismissNotification(request) {
        view.forceLayout() // a note added in this same turn has no delegate to fade yet
        for (var row = notes.count - 1; row >= 0; --row) {
            if (notes.get(row).messageId !== request.messageId)
                continue
            var note = view.itemAtIndex(row)
            if (request.immediate || !note)
                notes.remove(row)
            else
                note.aboutToDismiss()
        }
    }

    function clearNotifications() {
        notes.clear()
    }

    verticalLayoutDirection: ListView.BottomToTop
    leftMargin: Theme.spacingL
    rightMargin: Theme.spacingL
    topMargin: Theme.spacingL
    bottomMargin: Theme.spacingL
    spacing: Theme.spacingM + Theme.spacingS
    clip: true
    // Not interactive, the list lets every click beside its notes through to the window.
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds

    model: ListModel { id: notes }

    delegate: CTNotificationPopup {
        width: Math.min(implicitWidth, view.width - view.leftMargin - Math.max(view.rightMargin, view.buttonsRoom + Theme.spacingL))
        text: model.text
        type: model.type
        onDismiss: notes.remove(index)
    }

    add: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 400 }
    }
    displaced: Transition {
        NumberAnimation { property: "y"; duration: 300; easing.type: Easing.OutQuad }
    }
}
