import QtQuick 2.14
import QtQuick.Controls 2.14
import QtQuick.Layouts 1.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// Asks what becomes of unsaved edits before a step would throw them away
// (loading another image, closing the window): saved first, discarded, or
// the step is cancelled and the edits stay.
CTBasePopup {
    id: control

    // The step waiting for the answer; taken after a successful save or a
    // discard, dropped on cancel.
    property var pendingStep: null
    property bool saving: false
    readonly property string fileName: {
        var path = CT.model.imageUrl.toString()
        return decodeURIComponent(path.substring(path.lastIndexOf("/") + 1))
    }

    // Takes `step` at once when nothing would be lost.
    function askFirst(step) {
        if (!CT.model.modified) {
            step()
            return
        }
        pendingStep = step
        open()
    }

    function takeStep() {
        var step = pendingStep
        pendingStep = null
        close()
        if (step)
            step()
    }

    function cancel() {
        pendingStep = null
        close()
    }

    width: 1.5 * Theme.defaultControlWidth
    closePolicy: Popup.CloseOnEscape
    onClosed: pendingStep = null

    Connections {
        target: CT.model
        // A failed save keeps the edits and the window: the error note says why.
        function onSaveFinished(saved) {
            if (!control.saving)
                return
            control.saving = false
            if (saved)
                control.takeStep()
            else
                control.cancel()
        }
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacingL

        KM_ScalableImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            source: "qrc:/Assets/Icons/Warning.svg"
        }

        CTText {
            objectName: "unsavedChangesTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Save the changes to \"%1\"?").arg(control.fileName)
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeL
            wrapMode: Text.Wrap
        }

        CTText {
            Layout.fillWidth: true
            text: qsTr("The image has changes that are not saved yet. Unless you save them, they are lost.")
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacingM
            enabled: !control.saving

            KM_Button {
                objectName: "unsavedCancelButton"
                buttonStyle: KM_Button.Secondary
                text: qsTr("Cancel")
                onClicked: control.cancel()
            }

            KM_Button {
                objectName: "unsavedDiscardButton"
                buttonStyle: KM_Button.Secondary
                text: qsTr("Discard")
                onClicked: control.takeStep()
            }

            CTButton {
                objectName: "unsavedSaveButton"
                // Invalid fields keep the image from being saved; discard or
                // cancel are left.
                enabled: CT.model.validity.canSave && !CT.model.hasPendingImage
                text: qsTr("Save")
                onClicked: {
                    control.saving = true
                    CT.model.save()
                }
            }
        }
    }
}
