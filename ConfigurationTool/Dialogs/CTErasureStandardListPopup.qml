import QtQuick 2.14
import QtQuick.Controls 2.14
import QtQuick.Layouts 1.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// Chooses which standards of a list the product offers. The check boxes only
// change pending flags; the owner applies them on `accepted` and drops what is
// left when the popup closes.
CTBasePopup {
    id: control

    property var standardsModel: null
    property bool verifier: false

    signal accepted()
    signal rejected()

    width: 2 * Theme.defaultControlWidth
    height: Math.min(parent ? parent.height : 768, 768 - 2 * Theme.spacingXXL)
    closePolicy: Popup.CloseOnEscape

    onOpened: cancelButton.forceActiveFocus()

    Shortcut {
        sequence: "Ctrl+A"
        enabled: control.visible
        onActivated: control.standardsModel.toggleAll()
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacingL

        CTText {
            objectName: "hint"
            Layout.alignment: Qt.AlignRight
            text: "Ctrl+A"
            color: Theme.defaultDisabledColor
        }

        CTText {
            objectName: "title"
            Layout.fillWidth: true
            text: control.verifier ? qsTr("Configure verification standards") : qsTr("Configure erasure standards")
            font.family: Theme.fontFamily
            font.bold: true
            wrapMode: Text.Wrap
        }

        ListView {
            id: list
            objectName: "standardsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: control.standardsModel ? control.standardsModel.standards : []
            ScrollBar.vertical: KM_ScrollBar {}

            delegate: CTCheckBox {
                objectName: "standard_" + index
                width: list.width
                text: modelData.name
                checked: modelData.enabled
                opacity: checked ? 1 : 0.6
                onCheckedChanged: control.standardsModel.setStandardPendingEnabled(index, checked)
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacingM

            KM_Button {
                id: cancelButton
                objectName: "cancelButton"
                buttonStyle: KM_Button.Secondary
                text: qsTr("Cancel")
                onClicked: control.rejected()
            }

            CTButton {
                objectName: "saveButton"
                text: qsTr("Save")
                enabled: CT.model.hasImage && control.standardsModel !== null && control.standardsModel.hasEnabled
                onClicked: control.accepted()
            }
        }
    }
}
