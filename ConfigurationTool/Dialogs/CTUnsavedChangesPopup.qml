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

    // Why Save is greyed: the pages whose settings keep the image from being
    // saved, by the names the navigation gives them, or the image task running.
    readonly property string cannotSaveReason: {
        if (CT.model.hasPendingImage)
            return qsTr("The image cannot be saved while it is being loaded or saved.")
        var validity = CT.model.validity
        var pages = [[validity.processTabInvalid, qsTranslate("ButtonsPanel", "Process")],
                     [validity.workflowTabInvalid, qsTranslate("ButtonsPanel", "Workflow")],
                     [validity.securityTabInvalid, qsTranslate("ButtonsPanel", "Security")],
                     [validity.verificationTabInvalid, qsTranslate("ButtonsPanel", "Verification")],
                     [validity.hardwareTestTabInvalid, qsTranslate("ButtonsPanel", "Hardware tests")],
                     [validity.customFieldTabInvalid, qsTranslate("ButtonsPanel", "Custom fields")],
                     [validity.communicationTabInvalid, qsTranslate("ButtonsPanel", "Communication")],
                     [validity.networkingTabInvalid, qsTranslate("ButtonsPanel", "Networking")]]
        var invalid = pages.filter(function (page) { return page[0] }).map(function (page) { return page[1] })
        return qsTr("The image cannot be saved while these pages hold invalid settings: %1").arg(invalid.join(", "))
    }

    // Enter answers with the button that has the focus, as Space does.
    component Answer: KM_Button {
        buttonStyle: KM_Button.Secondary
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
    }

    width: 1.5 * Theme.defaultControlWidth
    closePolicy: Popup.CloseOnEscape
    // The answer that loses nothing has the focus: Save where the image can
    // be saved, else Cancel; never the last button used, which may be Discard.
    onOpened: (saveButton.enabled ? saveButton : cancelButton).forceActiveFocus(Qt.PopupFocusReason)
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

        CTText {
            objectName: "unsavedSaveReason"
            Layout.fillWidth: true
            visible: !saveButton.enabled
            horizontalAlignment: Text.AlignRight
            text: control.cannotSaveReason
            color: Theme.defaultErrorColor
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacingM
            enabled: !control.saving

            Answer {
                id: cancelButton
                objectName: "unsavedCancelButton"
                text: qsTr("Cancel")
                onClicked: control.cancel()
            }

            Answer {
                objectName: "unsavedDiscardButton"
                text: qsTr("Discard")
                onClicked: control.takeStep()
            }

            Answer {
                id: saveButton
                objectName: "unsavedSaveButton"
                buttonStyle: KM_Button.Primary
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
