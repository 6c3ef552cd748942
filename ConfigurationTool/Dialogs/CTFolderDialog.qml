import QtQuick 2.14
import QtQuick.Dialogs 1.3 as QtDialogs

// The tool's dialog for a folder, started as CTFileDialog is. `folderChosen`
// hands over the folder the user chose, selected in the list or typed. A
// folder dialog of Qt.labs.platform hands over the folder it was showing
// instead, one level up or the start folder, and files would land where the
// user did not put them.
QtDialogs.FileDialog {
    id: dialog

    property string kind

    // Use this, not `accepted`: Qt's widget dialog sets `fileUrl` only after
    // `accepted`, when it tells that the selection was taken.
    signal folderChosen(url chosen)

    selectFolder: true
    folder: CTFileFolders.startFolder(kind)
    // A folder picked in the list may come twice among the selected ones,
    // which leaves `fileUrl` (set for exactly one) empty.
    onSelectionAccepted: {
        var chosen = fileUrls.length > 0 ? fileUrls[0] : fileUrl
        CTFileFolders.remember(kind, chosen, true)
        folderChosen(chosen)
    }
}
