import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon

// A workflow the management console serves: its default one, or one by name.
CTGroupBox {
    id: widget

    // The name is needed only where a workflow process runs it: elsewhere an
    // empty name must not keep the image from being saved.
    readonly property bool nameMissing: CT.model.version.greaterThanOrEqual("3.5.0") && workflowName.enabled
        && workflowName.text === "" && CT.model.selectedProcessId === ImagePreferences.PRT_WORKFLOW
        && CT.model.guiSettings.erasureConsole.selectedTypeId === ImagePreferences.ECT_LOCAL

    title: qsTr("External workflow")

    CTValidityReport {
        valid: !widget.nameMissing
        report: CT.model.validity.setExternalWorkflowNameValid
    }

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            objectName: "loadDefaultWorkflow"
            text: qsTr("Load default workflow")
            enabled: CT.model.hasImage
            checked: CT.model.workflow.isDefault
            onToggled: CT.model.workflow.isDefault = checked
        }

        CTFormRow {
            text: qsTr("Load workflow by name")

            CTTextField {
                id: workflowName
                objectName: "workflowName"
                ancestorFlickable: widget.parentFlickable
                maximumLength: 255
                enabled: CT.model.hasImage && !CT.model.workflow.isDefault
                text: CT.model.workflow.text
                erroneous: widget.nameMissing
                errorHint: erroneous ? CTCommon.getRequiredFieldText() : ""
                onEditingFinished: CT.model.workflow.text = text
            }
        }
    }
}
