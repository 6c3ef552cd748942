import QtQuick 2.14
import Qt.labs.platform 1.1
import Orvik 1.0

CTFileDialog {
    kind: "image"
    title: qsTr("Save Kelmora Skorvane ISO Image")
    fileMode: FileDialog.SaveFile
    nameFilters: [qsTr("ISO files") + " (*.iso)"]
    onAccepted: CT.model.saveAs(file)
}
