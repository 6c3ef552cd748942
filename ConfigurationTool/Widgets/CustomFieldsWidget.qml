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
    readonly property var columnWidths: [40, 200, 130, 200, 60, 70, 80, 60, showColumnVisible ? 60 : 0, 160, 160, 40]
    property bool scrollToBottomPending: false

    function columnWidth(column) { return columnWidths[column] }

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
                model: [qsTr("ID"), qsTr("Field name"), qsTr("Type"), qsTr("Values"), qsTr("Preview"), qsTr("Required"),
                        qsTr("Per\nconnected\ndevice"), qsTr("Locked"), qsTr("Show"), qsTr("Regular expression"),
                        qsTr("Hint")]

                CTTableHeaderButton {
                    objectName: "header" + index
                    width: widget.columnWidth(index)
                    height: parent.height
                    visible: index !== 8 || widget.showColumnVisible
                    text: modelData
                    elide: Text.ElideNone

                    KM_Text {
                        id: info
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacingS
                        anchors.verticalCenter: parent.verticalCenter
                        visible: index === 3 || index === 8
                        text: "ⓘ"

                        MouseArea {
                            id: infoHover
                            anchors.fill: parent
                            hoverEnabled: true
                        }

                        KM_ToolTip {
                            visible: infoHover.containsMouse
                            text: index === 3 ? qsTr("Separate values with a comma.\nSet the default value by adding a\n\"~\" directly after it e.g. first value,\nsecond value~,third value")
                                              : qsTr("Show in Custom Fields Editor (Velt Workflow)")
                        }
                    }
                }
            }

            KM_IconButton {
                objectName: "addButton"
                width: widget.columnWidth(11)
                height: parent.height
                enabled: CT.model.hasImage
                icon.source: "qrc:/Assets/Icons/AddPlus.svg"
                onClicked: widget.addField()
            }
        }

        rowDelegate: CTTableViewRowDelegate {
            id: rowItem

            readonly property var field: model.field
            readonly property int fieldIndex: row
            property bool previewMode: false

            contentItem: Row {
                spacing: table.columnSpacing

                KM_Text {
                    width: widget.columnWidth(0)
                    anchors.verticalCenter: parent.verticalCenter
                    text: rowItem.fieldIndex + 1
                }

                KM_TextField {
                    objectName: "titleField"
                    width: widget.columnWidth(1)
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLength: 238
                    text: rowItem.field ? rowItem.field.title : ""
                    erroneous: rowItem.field !== null && (text.trim().length === 0 || rowItem.field.isDuplicate)
                               && !activeFocus
                    errorHint: rowItem.field && rowItem.field.isLastInvalid
                               ? (rowItem.field.isDuplicate ? qsTranslate("InputValidatorErrors", "Please use unique values")
                                                            : qsTranslate("InputValidatorErrors", "This field is required"))
                               : ""
                    onEditingFinished: CT.model.customFields.setItemTitle(rowItem.fieldIndex, text)
                }

                KM_ComboBox {
                    objectName: "typeBox"
                    width: widget.columnWidth(2)
                    anchors.verticalCenter: parent.verticalCenter
                    model: [qsTr("Textfield"), qsTr("Droplist"), qsTr("Multidroplist")]
                    currentIndex: rowItem.field ? rowItem.field.type : 0
                    onActivated: {
                        if (index === ImagePreferences.CFT_INPUT)
                            rowItem.previewMode = false
                        CT.model.customFields.setItemType(rowItem.fieldIndex, index)
                    }
                }

                Item {
                    width: widget.columnWidth(3)
                    height: Theme.defaultControlHeight
                    anchors.verticalCenter: parent.verticalCenter

                    KM_TextField {
                        objectName: "valueField"
                        anchors.fill: parent
                        visible: !rowItem.previewMode
                        maximumLength: 1023
                        text: rowItem.field ? rowItem.field.value : ""
                        erroneous: rowItem.field !== null && rowItem.field.isDefaultMissing && !activeFocus
                        errorHint: erroneous ? qsTr("Default value must not be empty") : ""
                        onEditingFinished: CT.model.customFields.setItemValue(rowItem.fieldIndex, text)
                    }

                    KM_ComboBox {
                        objectName: "valuePreviewBox"
                        anchors.fill: parent
                        visible: rowItem.previewMode && rowItem.field !== null
                                 && rowItem.field.type === ImagePreferences.CFT_DROPDOWN
                        model: rowItem.field ? rowItem.field.values.options : []
                        currentIndex: rowItem.field ? Math.max(0, rowItem.field.values.selectedId) : 0
                        erroneous: rowItem.field !== null && rowItem.field.isDefaultMissing && !activeFocus
                        onActivated: CT.model.customFields.setItemSelectedId(rowItem.fieldIndex, index)
                    }

                    CTMultiselectComboBox {
                        objectName: "valuePreviewMultiBox"
                        anchors.fill: parent
                        visible: rowItem.previewMode && rowItem.field !== null
                                 && rowItem.field.type === ImagePreferences.CFT_MULTIDROPDOWN
                        model: visible ? rowItem.field.values : null
                        onUserSelectionCompleted: CT.model.customFields.validateModel()
                    }
                }

                KM_IconButton {
                    objectName: "previewModeButton"
                    width: widget.columnWidth(4)
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: rowItem.field !== null && rowItem.field.type !== ImagePreferences.CFT_INPUT
                    icon.source: rowItem.previewMode ? "qrc:/Assets/Icons/Edit.svg" : "qrc:/Assets/Icons/Eye.svg"
                    onClicked: rowItem.previewMode = !rowItem.previewMode

                    KM_ToolTip {
                        visible: parent.hovered
                        text: rowItem.previewMode ? qsTr("Edit the values") : qsTr("Preview the dropdown")
                    }
                }

                KM_CheckBox {
                    objectName: "requiredBox"
                    width: widget.columnWidth(5)
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: !widget.workflowProcess
                    checked: rowItem.field ? rowItem.field.required : false
                    onToggled: CT.model.customFields.setItemRequired(rowItem.fieldIndex, checked)
                }

                KM_CheckBox {
                    objectName: "perDriveBox"
                    width: widget.columnWidth(6)
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: CT.model.report.perDrive
                    checked: rowItem.field ? rowItem.field.perDrive : false
                    onToggled: CT.model.customFields.setItemPerDrive(rowItem.fieldIndex, checked)
                }

                KM_CheckBox {
                    objectName: "lockedBox"
                    width: widget.columnWidth(7)
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: rowItem.field !== null && rowItem.field.type === ImagePreferences.CFT_INPUT
                             && rowItem.field.value.length > 0
                    checked: rowItem.field ? rowItem.field.locked : false
                    onToggled: CT.model.customFields.setItemLocked(rowItem.fieldIndex, checked)
                }

                KM_CheckBox {
                    objectName: "showBox"
                    width: widget.columnWidth(8)
                    anchors.verticalCenter: parent.verticalCenter
                    visible: widget.showColumnVisible
                    checked: rowItem.field ? rowItem.field.showInEditor : false
                    onToggled: rowItem.field.showInEditor = checked
                }

                KM_TextField {
                    objectName: "patternField"
                    width: widget.columnWidth(9)
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLength: 238
                    enabled: rowItem.field !== null && rowItem.field.type === ImagePreferences.CFT_INPUT
                    text: rowItem.field ? rowItem.field.pattern : ""
                    onEditingFinished: CT.model.customFields.setItemPattern(rowItem.fieldIndex, text)
                }

                KM_TextField {
                    objectName: "hintField"
                    width: widget.columnWidth(10)
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLength: 238
                    enabled: rowItem.field !== null && rowItem.field.type === ImagePreferences.CFT_INPUT
                    text: rowItem.field ? rowItem.field.hint : ""
                    onEditingFinished: CT.model.customFields.setItemHint(rowItem.fieldIndex, text)
                }

                KM_IconButton {
                    objectName: "deleteButton"
                    width: widget.columnWidth(11)
                    anchors.verticalCenter: parent.verticalCenter
                    icon.source: "qrc:/Assets/Icons/DeleteBin.svg"
                    onClicked: CT.model.customFields.removeItem(rowItem.fieldIndex)
                }
            }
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
        var body = table.children[1]
        if (body && body.contentHeight > body.height)
            body.contentY = body.contentHeight - body.height
    }
}
