import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Controls 1.0

TestCase {
    name: "CTNotifications"
    when: windowShown
    // Children of an invisible test case take no clicks and report themselves hidden.
    visible: true
    width: 800
    height: 600

    Component {
        id: listComponent
        CTNotifications { width: 800; height: 600 }
    }

    function note(list, row) {
        list.forceLayout()
        return list.itemAtIndex(row)
    }

    function texts(list) {
        var result = []
        for (var row = 0; row < list.count; ++row)
            result.push(list.model.get(row).text)
        return result
    }

    function notify(list, message, type, messageId) {
        list.createNotification({ message: message, type: type, messageId: messageId })
    }

    // Information and success close after 5 s and a 1.2 s fade; the rest stays.
    function test_notesCloseByThemselvesOnlyForInfoAndSuccess() {
        var list = createTemporaryObject(listComponent, this)
        var rows = [
            { message: "info", type: CTNotificationPopup.INFO },
            { message: "success", type: CTNotificationPopup.SUCCESS },
            { message: "warning", type: CTNotificationPopup.WARNING },
            { message: "error", type: CTNotificationPopup.ERROR },
            { message: "busy", type: CTNotificationPopup.BUSY },
        ]
        var created = Date.now()
        rows.forEach(function (row) { notify(list, row.message, row.type, "") })

        wait(4700)
        compare(texts(list), ["busy", "error", "warning", "success", "info"])
        for (var row = 0; row < list.count; ++row)
            compare(note(list, row).opacity, 1, texts(list)[row] + " has begun to fade")

        tryCompare(list, "count", 3, 10000)
        var closedAfter = Date.now() - created
        verify(closedAfter >= 6150, "closed after " + closedAfter + " ms")
        compare(texts(list), ["busy", "error", "warning"])

        wait(1500)
        compare(texts(list), ["busy", "error", "warning"])
        for (row = 0; row < list.count; ++row)
            compare(note(list, row).opacity, 1, texts(list)[row] + " fades")
    }

    function test_clickClosesAllButBusyNotes_data() {
        return [
            { tag: "info", type: CTNotificationPopup.INFO, closes: true },
            { tag: "warning", type: CTNotificationPopup.WARNING, closes: true },
            { tag: "error", type: CTNotificationPopup.ERROR, closes: true },
            { tag: "busy", type: CTNotificationPopup.BUSY, closes: false },
        ]
    }

    function test_clickClosesAllButBusyNotes(data) {
        var list = createTemporaryObject(listComponent, this)
        notify(list, data.tag, data.type, data.tag === "busy" ? "loading" : "")
        // Click only once the note has faded in and the list has settled: a click while
        // the add transition still moves it can miss the note on a loaded machine.
        var shown = note(list, 0)
        tryCompare(shown, "opacity", 1)
        tryVerify(function () { return !list.moving && !list.flicking })
        waitForRendering(list)
        mouseClick(shown)
        if (data.closes) {
            // Well before an information note would close by itself (5 s and its fade).
            tryCompare(list, "count", 0, 3000)
        } else {
            wait(1500) // a whole fade-out's time: the busy note must still be there
            compare(list.count, 1)
            compare(shown.opacity, 1)
        }
    }

    function test_busyNotesAreDismissedById() {
        var list = createTemporaryObject(listComponent, this)
        notify(list, "loading", CTNotificationPopup.BUSY, "loading")
        notify(list, "saving", CTNotificationPopup.BUSY, "saving")
        notify(list, "loading again", CTNotificationPopup.BUSY, "loading")
        notify(list, "error", CTNotificationPopup.ERROR, "")

        list.dismissNotification({ messageId: "loading", immediate: true })
        compare(texts(list), ["error", "saving"])

        list.dismissNotification({ messageId: "saving", immediate: false })
        compare(texts(list), ["error", "saving"])
        tryVerify(function () { return note(list, 1).opacity < 1 }, 1000, "the busy note fades out")
        tryCompare(list, "count", 1, 2000)
        compare(texts(list), ["error"])

        list.dismissNotification({ messageId: "unknown", immediate: true })
        compare(texts(list), ["error"])
    }

    function test_clearRemovesEveryNote() {
        var list = createTemporaryObject(listComponent, this)
        notify(list, "busy", CTNotificationPopup.BUSY, "loading")
        notify(list, "error", CTNotificationPopup.ERROR, "")
        list.clearNotifications()
        compare(list.count, 0)
    }

    function test_newestNoteIsLowest() {
        var list = createTemporaryObject(listComponent, this)
        notify(list, "first", CTNotificationPopup.ERROR, "")
        notify(list, "second", CTNotificationPopup.ERROR, "")
        compare(texts(list), ["second", "first"])
        tryVerify(function () { return note(list, 0).y > note(list, 1).y })
    }

    // A long message wraps inside the window instead of running past its edge.
    function test_noteWidthFollowsItsText() {
        var list = createTemporaryObject(listComponent, this)
        notify(list, "short", CTNotificationPopup.ERROR, "")
        notify(list, "long ".repeat(100), CTNotificationPopup.ERROR, "")
        var room = list.width - list.leftMargin - list.rightMargin
        var longNote = note(list, 0)
        var shortNote = note(list, 1)
        compare(longNote.width, room)
        verify(longNote.height > shortNote.height)
        compare(shortNote.width, shortNote.implicitWidth)
        verify(shortNote.width < room)
    }

    // A refused save shows its reason on a second line; the note is as wide
    // as the longer line, not as both lines in a row.
    function test_noteOfTwoLinesIsAsWideAsItsLongerLine() {
        var list = createTemporaryObject(listComponent, this)
        notify(list, "Failed saving the image!\nThere is not enough free space on the disk.", CTNotificationPopup.ERROR, "")
        notify(list, "There is not enough free space on the disk.", CTNotificationPopup.ERROR, "")
        var oneLine = note(list, 0)
        var twoLines = note(list, 1)
        compare(twoLines.text, "Failed saving the image!\nThere is not enough free space on the disk.")
        compare(twoLines.width, oneLine.width)
        verify(twoLines.height > oneLine.height, twoLines.height + " <= " + oneLine.height)
    }
}
