import QtQuick 2.14
import Qt.labs.platform 1.1

// The tool's dialog for a file to open or to write: it opens in the folder
// last used for its `kind` of file, or else in the open image's folder, and
// proposes `proposedName` where there is one.
FileDialog {
    id: dialog

    property string kind
    property string proposedName

    folder: CTFileFolders.startFolder(kind)
    currentFile: proposedName && folder.toString() ? folder + "/" + encodeURIComponent(proposedName) : ""
    onAccepted: CTFileFolders.remember(kind, file, false)
}
