import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import ConfigurationTool.Dialogs 1.0
import Orvik 1.0

// The custom fields of the operator's form, one table row each, with a
// preview of the form as the operator will see it.
CTGroupBox {
    id: widget

    readonly property bool workflowProcess: CT.model.selectedProcessId === ImagePreferences.PRT_WORKFLOW
    readonly property bool showColumnVisible: workflowProcess && CT.model.version.greaterThanOrEqual("4.6.1")
    readonly property alias table: table
    readonly property alias previewDialog: previewDialog
    // The width of each column, by name; the "Show" column only where it is shown.
    readonly property var columns: ({
        id: 40, title: 200, type: 130, values: 200, preview: 60, required: 70, perDrive: 80, locked: 60,
        show: showColumnVisible ? 60 : 0, pattern: 160, hint: 160, actions: 40
    })
    property bool scrollToBottomPending: false

    title: qsTr("Custom fields")

    // Above the content item, which GroupBox stacks over its label.
    label: Item {
        z: 1
        x: widget.leftPadding
        width: widget.availableWidth
        height: implicitHeight
        implicitHeight: Math.max(titleText.implicitHeight, 20)

        KM_Text {
            id: titleText
            text: widget.title
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeL
            font.weight: Font.DemiBold
        }

        KM_IconButton {
            objectName: "previewButton"
            anchors.left: titleText.right
            anchors.leftMargin: Theme.spacingM
            anchors.verticalCenter: titleText.verticalCenter
            width: 20
            height: 20
            enabled: CT.model.hasImage && table.rows > 0
            icon.source: "qrc:/Assets/Icons/EyeLarge.svg"
            onClicked: previewDialog.open()

            KM_ToolTip {
                visible: parent.hovered
                text: qsTr("Check how the operator\nwill see the form")
            }
        }
    }

    CTCustomFieldPreviewDialog {
        id: previewDialog
        objectName: "previewDialog"
        width: Overlay.overlay ? Overlay.overlay.width * 0.8 : 800
        height: Overlay.overlay ? Overlay.overlay.height * 0.8 : 600
    }

    CTTableView {
        id: table
        objectName: "customFieldsTable"
        anchors.fill: parent
        model: CT.model.customFields

        onRowsChanged: Qt.callLater(widget.scrollIfPending)

        headerContentItem: Row {
            height: Theme.defaultControlHeight * 1.6
            leftPadding: table.contentLeftMargin
            spacing: table.columnSpacing

            Repeater {
                model: [{ key: "id", text: qsTr("ID") }, { key: "title", text: qsTr("Field name") },
                        { key: "type", text: qsTr("Type") },
                        { key: "values", text: qsTr("Values"),
                          info: qsTr("Separate values with a comma.\nSet the default value by adding a\n\"~\" directly after it e.g. first value,\nsecond value~,third value") },
                        { key: "preview", text: qsTr("Preview") }, { key: "required", text: qsTr("Required") },
                        { key: "perDrive", text: qsTr("Per\nconnected\ndevice") }, { key: "locked", text: qsTr("Locked") },
                        { key: "show", text: qsTr("Show"), info: qsTr("Show in Custom Fields Editor (Velt Workflow)") },
                        { key: "pattern", text: qsTr("Regular expression") }, { key: "hint", text: qsTr("Hint") }]

                CTTableHeaderButton {
                    objectName: "header" + index
                    width: widget.columns[modelData.key]
                    height: parent.height
                    visible: modelData.key !== "show" || widget.showColumnVisible
                    text: modelData.text
                    elide: Text.ElideNone

                    KM_Text {
                        id: info
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacingS
                        anchors.verticalCenter: parent.verticalCenter
                        visible: modelData.info !== undefined
                        text: "ⓘ"

                        MouseArea {
                            id: infoHover
                            anchors.fill: parent
                            hoverEnabled: true
                        }

                        KM_ToolTip {
                            visible: infoHover.containsMouse
                            text: modelData.info || ""
                        }
                    }
                }
            }

            KM_IconButton {
                objectName: "addButton"
                width: widget.columns.actions
                height: parent.height
                enabled: CT.model.hasImage
                icon.source: "qrc:/Assets/Icons/AddPlus.svg"
                onClicked: widget.addField()
            }
        }

        rowDelegate: CustomFieldRowDelegate {
            field: model.field
            fieldIndex: row
            columns: widget.columns
            workflowProcess: widget.workflowProcess
            showColumnVisible: widget.showColumnVisible
        }
    }

    function addField() {
        scrollToBottomPending = true
        CT.model.customFields.addItem(ImagePreferences.CFT_INPUT, "")
    }

    // Once, as soon as the new row makes the table taller than its view.
    function scrollIfPending() {
        if (!scrollToBottomPending)
            return
        scrollToBottomPending = false
        var body = table.body
        if (body.contentHeight > body.height)
            body.contentY = body.contentHeight - body.height
    }
}
