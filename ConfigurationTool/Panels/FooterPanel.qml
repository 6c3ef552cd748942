import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import ConfigurationTool.Dialogs 1.0
import Orvik 1.0

Item {
    id: panel

    // Asks before a load throws away unsaved edits; none: loads at once.
    property CTUnsavedChangesPopup unsavedChangesPopup: null

    // What the buttons take of the footer's width, from its right edge.
    readonly property real buttonsRoom: buttons.width + buttons.anchors.rightMargin

    implicitHeight: Theme.defaultControlHeight + Theme.spacingXXL

    Row {
        id: buttons

        readonly property real buttonWidth: Math.max(load.implicitWidth, save.implicitWidth, saveAs.implicitWidth)
        readonly property bool canSave: CT.model.hasImage && CT.model.validity.canSave

        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingXXL
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingL
        enabled: !CT.model.hasPendingImage

        CTLoadSaveButton {
            id: load
            objectName: "loadButton"
            width: buttons.buttonWidth
            text: qsTr("Load")
            onClicked: {
                if (panel.unsavedChangesPopup)
                    panel.unsavedChangesPopup.askFirst(function() { loadDialog.open() })
                else
                    loadDialog.open()
            }
        }

        CTLoadSaveButton {
            id: save
            objectName: "saveButton"
            width: buttons.buttonWidth
            text: qsTr("Save")
            enabled: buttons.canSave
            onClicked: CT.model.save()
        }

        CTLoadSaveButton {
            id: saveAs
            objectName: "saveAsButton"
            width: buttons.buttonWidth
            text: qsTr("Save as")
            enabled: buttons.canSave
            onClicked: saveDialog.open()
        }
    }

    CTLoadFileDialog {
        id: loadDialog
        objectName: "loadDialog"
    }

    CTSaveFileDialog {
        id: saveDialog
        objectName: "saveDialog"
    }
}
