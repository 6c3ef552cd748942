import QtQuick 2.14
import Orvik 1.0

// The list of hybrid drives exchanged with a text file.
FileImportExportBox {
    title: qsTr("List of hybrid drives")
    kind: "hybridDatabase"
    nameFilter: qsTr("Text files") + " (*.txt)"
    onImportRequested: CT.model.importHybridDb(file)
    onExportRequested: CT.model.exportHybridDb(file)
}
