import QtQuick 2.14
import QtQuick.Controls 2.14
import QtQuick.Layouts 1.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0

// Asks before a workflow file replaces a stored workflow of the same name.
CTBasePopup {
    id: control

    property string filepath
    property string workflowName

    signal cancelClicked()
    signal replaceClicked()

    width: 1.5 * Theme.defaultControlWidth
    closePolicy: Popup.CloseOnEscape

    contentItem: ColumnLayout {
        spacing: Theme.spacingL

        KM_ScalableImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            source: "qrc:/Assets/Icons/Warning.svg"
        }

        CTText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Replacing workflow \"%1\"?").arg(control.workflowName)
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeL
            wrapMode: Text.Wrap
        }

        CTText {
            Layout.fillWidth: true
            text: qsTr("Another workflow with the same name already exists. Replacing it will overwrite its content.")
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacingM

            KM_Button {
                objectName: "cancelButton"
                buttonStyle: KM_Button.Secondary
                text: qsTr("Cancel")
                onClicked: control.cancelClicked()
            }

            CTButton {
                objectName: "replaceButton"
                text: qsTr("Replace")
                onClicked: control.replaceClicked()
            }
        }
    }
}
