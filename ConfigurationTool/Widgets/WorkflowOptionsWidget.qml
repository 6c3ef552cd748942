import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// Where the booted product takes its workflow from. The image holds workflows
// from 4.5.0 on, and only the local console runs them.
CTGroupBox {
    id: widget

    readonly property bool imageOffered: CT.model.version.greaterThanOrEqual("4.5.0")
        && CT.model.guiSettings.erasureConsole.selectedTypeId === ImagePreferences.ECT_LOCAL

    title: qsTr("Workflow options")

    CTFormRow {
        text: qsTr("Workflow container")

        CTComboBox {
            objectName: "workflowContainer"
            enabled: CT.model.hasImage
            model: widget.imageOffered ? CT.model.workflow.container : [qsTr("Kelmora Management Console")]
            selectedIndex: CT.model.workflow.selectedContainer
            onActivated: CT.model.workflow.selectedContainer = index
            // A user's edit that takes the image away as a source leaves the
            // console; a loaded or imported document only shows what it says.
            onModelChanged: {
                if (!CT.model.adoptingDocument && CT.model.workflow.selectedContainer >= model.length)
                    CT.model.workflow.selectedContainer = 0
            }
        }
    }
}
