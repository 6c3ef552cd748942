import QtQuick 2.14
import Qt.labs.platform 1.1
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import ConfigurationTool.Dialogs 1.0

// A group box that exchanges one kind of file: "Import from file" opens a file
// to read, "Export to file" a file to write, both filtered to `nameFilter`.
CTGroupBox {
    id: box

    property string nameFilter
    // The kind of file, for the folder the dialogs open in.
    property string kind

    signal importRequested(url file)
    signal exportRequested(url file)

    Row {
        id: buttons

        readonly property real buttonWidth: Math.max(importButton.implicitWidth, exportButton.implicitWidth)

        spacing: Theme.spacingL

        CTImportExportButton {
            id: importButton
            objectName: "importButton"
            width: buttons.buttonWidth
            text: qsTr("Import from file")
            onClicked: importDialog.open()
        }

        CTImportExportButton {
            id: exportButton
            objectName: "exportButton"
            width: buttons.buttonWidth
            text: qsTr("Export to file")
            onClicked: exportDialog.open()
        }
    }

    CTFileDialog {
        id: importDialog
        objectName: "importDialog"
        kind: box.kind
        title: qsTr("Open file")
        fileMode: FileDialog.OpenFile
        nameFilters: [box.nameFilter]
        onAccepted: box.importRequested(file)
    }

    CTFileDialog {
        id: exportDialog
        objectName: "exportDialog"
        kind: box.kind
        title: qsTr("Save file")
        fileMode: FileDialog.SaveFile
        nameFilters: [box.nameFilter]
        onAccepted: box.exportRequested(file)
    }
}
