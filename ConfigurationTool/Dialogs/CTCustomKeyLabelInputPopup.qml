import QtQuick 2.14
import QtQuick.Controls 2.14
import QtQuick.Layouts 1.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon

// Asks for the label of a new report-signing key.
CTBasePopup {
    id: control

    signal accepted(string label)
    signal rejected()

    width: 1.5 * Theme.defaultControlWidth
    closePolicy: Popup.CloseOnEscape

    // Every opening starts empty: a label typed and cancelled before is no answer.
    onAboutToShow: labelField.clear()
    onOpened: labelField.forceActiveFocus()

    contentItem: ColumnLayout {
        spacing: Theme.spacingL

        CTText {
            Layout.fillWidth: true
            text: qsTr("Input a label for the signing key in the field below. If the field is left empty, a unique label will be generated automatically.")
            wrapMode: Text.Wrap
        }

        CTTextField {
            id: labelField
            objectName: "labelField"
            Layout.fillWidth: true
            maximumLength: 255
            validator: RegExpValidator { regExp: CTCommon.getKeyLabelRegExp() }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacingM

            KM_Button {
                objectName: "cancelButton"
                buttonStyle: KM_Button.Secondary
                text: qsTr("Cancel")
                onClicked: control.rejected()
            }

            CTButton {
                objectName: "okButton"
                text: qsTr("OK")
                onClicked: control.accepted(labelField.text)
            }
        }
    }
}
