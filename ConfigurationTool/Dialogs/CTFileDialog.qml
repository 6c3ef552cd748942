import QtQuick 2.14
import Qt.labs.platform 1.1 as Platform

// The tool's dialog for a file to open or to write: it opens in the folder
// last used for its `kind` of file, or else in the open image's folder, and
// proposes `proposedName` where there is one, else no name.
// Each `open()` shows a dialog of its own, destroyed once answered. Qt's
// dialog, kept hidden between uses, would offer the name typed last time,
// keep watching the folder it showed, and leave its list of completions on
// screen as a window of its own that takes the next click.
QtObject {
    id: dialog

    property string kind
    property string proposedName
    property string title
    property int fileMode: Platform.FileDialog.OpenFile
    property var nameFilters: []
    // The file the user chose, set before `accepted`.
    property url file
    // Where the dialog opens, and the file it proposes there.
    readonly property url folder: CTFileFolders.startFolder(kind)
    readonly property url currentFile: proposedName && folder.toString() ? folder + "/" + encodeURIComponent(proposedName)
                                                                         : ""
    readonly property bool visible: shown !== null && shown.visible
    // The dialog shown now; none between uses.
    property QtObject shown: null

    signal accepted()
    signal rejected()

    function open() {
        if (shown)
            return
        shown = make.createObject(dialog, {
            title: title, fileMode: fileMode, nameFilters: nameFilters, folder: folder
        })
        shown.open()
        // Qt's own dialog takes a proposed name only once it exists.
        if (currentFile.toString())
            shown.currentFile = currentFile
    }

    // Closing is an answer too: the dialog goes as after Cancel.
    function close() {
        if (shown)
            shown.reject()
    }

    function done(answered) {
        var closed = shown
        shown = null
        closed.destroy()
        answered()
    }

    onAccepted: CTFileFolders.remember(kind, file, false)

    property Component make: Component {
        Platform.FileDialog {
            onAccepted: {
                dialog.file = file
                dialog.done(dialog.accepted)
            }
            onRejected: dialog.done(dialog.rejected)
        }
    }
}
