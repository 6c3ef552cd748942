import QtQuick 2.14
import Qt.labs.platform 1.1
import Orvik 1.0

CTFileDialog {
    kind: "image"
    title: qsTr("Select Kelmora Skorvane ISO Image")
    fileMode: FileDialog.OpenFile
    nameFilters: [qsTr("ISO files") + " (*.iso)"]
    onAccepted: CT.model.load(file)
}
