pragma Singleton
import QtQuick 2.14
import Orvik 1.0

// Where the file dialogs open: the folder last used for the same kind of file
// ("image", "preferences", "workflow", ...), else the open image's folder.
// Kept for the run only: the tool stores no settings of its own.
QtObject {
    id: folders

    // Kind -> folder URL; replaced whole on each change, so that bindings
    // on it are evaluated anew.
    property var lastFolders: ({})

    // The folder part of a file URL.
    function folderOf(fileUrl) {
        var text = fileUrl.toString()
        var slash = text.lastIndexOf("/")
        return slash > 0 ? text.substring(0, slash) : ""
    }

    function startFolder(kind) {
        if (lastFolders[kind])
            return lastFolders[kind]
        return folderOf(CT.model.imageUrl)
    }

    // `url` is the chosen file, or with `isFolder` the chosen folder.
    function remember(kind, url, isFolder) {
        var folder = isFolder ? url.toString() : folderOf(url)
        if (!kind || !folder)
            return
        var updated = {}
        for (var known in lastFolders)
            updated[known] = lastFolders[known]
        updated[kind] = folder
        lastFolders = updated
    }
}
