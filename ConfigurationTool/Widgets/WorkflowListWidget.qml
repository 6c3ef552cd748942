import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// The workflows embedded in the image, each ticked to export or remove it.
Item {
    id: widget

    readonly property int checkColumnWidth: Theme.defaultControlHeight + Theme.spacingL

    function reset() {
        rows.positionViewAtBeginning()
    }

    Row {
        id: header
        width: parent.width

        CTTableHeaderButton {
            width: widget.checkColumnWidth
            height: Theme.defaultControlHeight
        }

        CTTableHeaderButton {
            width: parent.width - widget.checkColumnWidth
            height: Theme.defaultControlHeight
            text: qsTr("Workflow name")
        }
    }

    ListView {
        id: rows
        objectName: "tableBody"

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: CT.model.workflow.workflowList

        ScrollBar.vertical: KM_ScrollBar {}

        delegate: CTTableViewRowDelegate {
            id: row

            readonly property string workflowName: modelData

            objectName: "workflowRow_" + workflowName
            width: rows.width
            leftPadding: Theme.spacingL
            rightPadding: Theme.spacingL

            contentItem: Item {
                KM_CheckBox {
                    objectName: "workflowSelected"
                    width: widget.checkColumnWidth
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: CT.model.workflow.isOfflineMode
                    checked: CT.model.workflow.selectedWorkflows.indexOf(row.workflowName) >= 0
                    onToggled: CT.model.workflow.setWorkflowSelected(row.workflowName, checked)
                }

                KM_Text {
                    x: widget.checkColumnWidth
                    width: parent.width - widget.checkColumnWidth
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.workflowName
                    elide: Text.ElideMiddle
                }
            }
        }
    }
}
