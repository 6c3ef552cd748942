import QtQuick 2.14
import Qt.labs.platform 1.1
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import ConfigurationTool.Dialogs 1.0
import Orvik 1.0

// The image's own report-signing key: a new one is generated into the folder
// the user chooses and becomes the image's key only once its pair lies there,
// since the image keeps only the private half.
CTGroupBox {
    id: widget

    // The label typed for the new key, until a folder is chosen for it.
    property string newKeyLabel

    title: qsTr("Report digital signature key")

    Column {
        spacing: Theme.spacingM

        CTFormRow {
            text: qsTr("Custom key label")

            CTLabel {
                objectName: "noKeyLabel"
                anchors.verticalCenter: parent.verticalCenter
                visible: !CT.model.hasReportSignatureKey
                text: qsTr("Image contains no custom key")
                font.family: Theme.fontFamily
                font.bold: true
            }

            CTTextField {
                objectName: "keyLabel"
                ancestorFlickable: widget.parentFlickable
                visible: CT.model.hasReportSignatureKey
                maximumLength: 255
                placeholderText: qsTr("enter label")
                text: CT.model.report.customSignature.label
                onEditingFinished: CT.model.report.customSignature.label = text
            }
        }

        Row {
            id: buttons

            // The three buttons share the width of the widest.
            readonly property real buttonWidth: Math.max(generateButton.implicitWidth, uploadButton.implicitWidth,
                                                         removeButton.implicitWidth)

            spacing: Theme.spacingL

            CTButton {
                id: generateButton
                objectName: "generateButton"
                width: buttons.buttonWidth
                text: qsTr("Generate")
                onClicked: labelPopup.open()
            }

            CTButton {
                id: uploadButton
                objectName: "uploadButton"
                width: buttons.buttonWidth
                text: qsTr("Upload")
                onClicked: uploadDialog.open()
            }

            CTButton {
                id: removeButton
                objectName: "removeButton"
                width: buttons.buttonWidth
                visible: CT.model.hasReportSignatureKey
                text: qsTr("Remove")
                onClicked: CT.model.removeReportSignatureKey()
            }
        }
    }

    CTCustomKeyLabelInputPopup {
        id: labelPopup
        objectName: "labelPopup"

        onAccepted: {
            widget.newKeyLabel = label
            exportDialog.open()
            close()
        }
        onRejected: close()
    }

    // The pair holds the private key: it goes to the folder the user chose.
    // Without a folder no key is generated, and the controller says so.
    CTFolderDialog {
        id: exportDialog
        objectName: "exportDialog"
        kind: "signingKey"
        title: qsTr("Select folder")
        onFolderChosen: CT.model.generateReportSignatureKey(widget.newKeyLabel, chosen)
        onRejected: CT.model.generateReportSignatureKey(widget.newKeyLabel, "")
    }

    CTFileDialog {
        id: uploadDialog
        objectName: "uploadDialog"
        kind: "signingKey"
        title: qsTr("Open file")
        fileMode: FileDialog.OpenFile
        onAccepted: CT.model.uploadReportSignatureKey(file)
    }
}
