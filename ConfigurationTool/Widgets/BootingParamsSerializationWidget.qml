import QtQuick 2.14
import Qt.labs.platform 1.1
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import ConfigurationTool.Dialogs 1.0
import Orvik 1.0

// The boot configurations exchanged with "uefi.txt" and "legacy_boot.txt" in
// a folder.
CTGroupBox {
    id: widget

    title: qsTr("Booting parameters")

    Row {
        id: buttons

        readonly property real buttonWidth: Math.max(importButton.implicitWidth, exportButton.implicitWidth)

        spacing: Theme.spacingL

        CTImportExportButton {
            id: importButton
            readonly property string testAutomationName:
                "BootingParamsSerializationWidget_CTImportExportButton_ImportBootingParamsButton"
            width: buttons.buttonWidth
            text: qsTr("Import from folder")
            onClicked: importDialog.open()
        }

        CTImportExportButton {
            id: exportButton
            readonly property string testAutomationName:
                "BootingParamsSerializationWidget_CTImportExportButton_ExportBootingParamsButton"
            width: buttons.buttonWidth
            text: qsTr("Export to folder")
            onClicked: exportDialog.open()
        }
    }

    CTFolderDialog {
        id: importDialog
        kind: "bootParameters"
        readonly property string testAutomationName: "BootingParamsSerializationWidget_FolderDialog_ImportBootingParamsDialog"
        title: qsTr("Load from folder")
        onFolderChosen: CT.model.importBootingParams(chosen)
    }

    CTFolderDialog {
        id: exportDialog
        kind: "bootParameters"
        readonly property string testAutomationName: "BootingParamsSerializationWidget_FolderDialog_ExportBootingParamsDialog"
        title: qsTr("Save to folder")
        onFolderChosen: CT.model.exportBootingParams(chosen)
    }
}
