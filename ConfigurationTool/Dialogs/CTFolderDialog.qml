import QtQuick 2.14
import QtQuick.Dialogs 1.3 as QtDialogs

// The tool's dialog for a folder, started and made for each use as
// CTFileDialog is. `folderChosen` hands over the folder the user chose,
// selected in the list or typed. A folder dialog of Qt.labs.platform hands
// over the folder it was showing instead, one level up or the start folder,
// and files would land where the user did not put them.
QtObject {
    id: dialog

    property string kind
    property string title
    readonly property bool selectFolder: true
    readonly property url folder: CTFileFolders.startFolder(kind)
    readonly property bool visible: shown !== null && shown.visible
    // The dialog shown now; none between uses.
    property QtObject shown: null

    signal folderChosen(url chosen)
    signal rejected()

    function open() {
        if (shown)
            return
        shown = make.createObject(dialog, { title: title, folder: folder })
        shown.open()
    }

    // Closing is an answer too: the dialog goes as after Cancel.
    function close() {
        if (shown)
            shown.reject()
    }

    function done(answered, chosen) {
        var closed = shown
        shown = null
        closed.destroy()
        answered(chosen)
    }

    property Component make: Component {
        QtDialogs.FileDialog {
            selectFolder: dialog.selectFolder
            // Qt's widget dialog sets `fileUrl` only after `accepted`, when it
            // tells that the selection was taken. A folder picked in the list
            // may come twice among the selected ones, which leaves `fileUrl`
            // (set for exactly one) empty.
            onSelectionAccepted: {
                var chosen = fileUrls.length > 0 ? fileUrls[0] : fileUrl
                CTFileFolders.remember(dialog.kind, chosen, true)
                dialog.done(dialog.folderChosen, chosen)
            }
            onRejected: dialog.done(dialog.rejected)
        }
    }
}
