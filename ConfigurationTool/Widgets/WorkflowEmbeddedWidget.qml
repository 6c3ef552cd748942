import QtQuick 2.14
import Qt.labs.platform 1.1
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import ConfigurationTool.Dialogs 1.0
import Orvik 1.0

// The workflows stored in the image's container, and the one the booted
// product runs in offline mode.
CTGroupBox {
    id: widget

    readonly property var workflow: CT.model.workflow
    readonly property bool offline: workflow.isOfflineMode
    // A workflow process in offline mode needs a main workflow to run. Only
    // the local console runs workflows, and only with it is the Workflow page
    // reachable: elsewhere a missing one must not keep the image from being saved.
    readonly property bool mainWorkflowValid: CT.model.selectedProcessId !== ImagePreferences.PRT_WORKFLOW || !offline
        || CT.model.guiSettings.erasureConsole.selectedTypeId !== ImagePreferences.ECT_LOCAL
        || workflow.mainWorkflowIdx >= 0

    function reset() {
        workflowList.reset()
    }

    title: qsTr("Embedded workflow")

    CTValidityReport {
        valid: widget.mainWorkflowValid
        report: CT.model.validity.setEmbeddedWorkflowNameValid
    }

    Column {
        spacing: Theme.spacingM

        CTFormRow {
            text: qsTr("Workflows")

            CTImportExportButton {
                objectName: "importWorkflow"
                text: qsTr("Import from file")
                enabled: widget.offline
                onClicked: importDialog.open()
            }

            CTImportExportButton {
                objectName: "exportWorkflow"
                text: qsTr("Export to file")
                enabled: widget.offline && widget.workflow.selectedWorkflows.length === 1
                onClicked: exportDialog.open()
            }

            CTImportExportButton {
                objectName: "removeWorkflows"
                text: qsTr("Remove")
                enabled: widget.offline && widget.workflow.selectedWorkflows.length > 0
                onClicked: CT.model.removeSelectedWorkflows()
            }
        }

        WorkflowListWidget {
            id: workflowList
            objectName: "workflowList"
            width: 2 * Theme.defaultControlWidth
            height: 250
        }

        CTFormRow {
            text: qsTr("Main workflow")

            CTComboBox {
                objectName: "mainWorkflow"
                model: widget.workflow.workflowList
                enabled: widget.offline && widget.workflow.workflowList.length > 0
                selectedIndex: widget.workflow.mainWorkflowIdx
                erroneous: !widget.mainWorkflowValid
                onActivated: widget.workflow.mainWorkflowIdx = index
            }

            CTLabel {
                objectName: "mainWorkflowError"
                anchors.verticalCenter: parent.verticalCenter
                visible: !widget.mainWorkflowValid
                text: qsTranslate("InputValidatorErrors", "This field is required")
                color: Theme.defaultErrorColor
            }
        }
    }

    CTFileDialog {
        id: importDialog
        kind: "workflow"
        title: qsTr("Open file")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Text files") + " (*.vexlor)"]
        onAccepted: CT.model.importWorkflow(file)
    }

    CTFileDialog {
        id: exportDialog
        objectName: "workflowExportDialog"
        kind: "workflow"
        // The file is named after the workflow it holds.
        proposedName: widget.workflow.selectedWorkflows.length === 1 ? widget.workflow.selectedWorkflows[0] + ".vexlor" : ""
        title: qsTr("Save file")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Text files") + " (*.vexlor)"]
        onAccepted: CT.model.exportWorkflow(file)
    }

    CTDuplicateFilePopup {
        id: duplicatePopup
        objectName: "duplicateWorkflowPopup"
        onReplaceClicked: {
            CT.model.saveWorkflow(filepath, workflowName)
            close()
        }
        onCancelClicked: close()
    }

    Connections {
        target: CT.model
        function onDuplicateWorkflowPopupRequested(filepath, workflowName) {
            duplicatePopup.filepath = filepath
            duplicatePopup.workflowName = workflowName
            duplicatePopup.open()
        }
    }
}
