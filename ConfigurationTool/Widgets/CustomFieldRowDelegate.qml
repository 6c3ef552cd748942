import QtQuick 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// One custom field as a row of the custom-fields table, its cells in the
// order of the header. Every cell passes the user's edit to the list, which
// keeps what changes nothing from touching the document.
CTTableViewRowDelegate {
    id: rowItem

    property QtObject field: null
    property int fieldIndex: -1
    // The column widths by name, from the table.
    property var columns
    property bool workflowProcess: false
    property bool showColumnVisible: false
    // The width of the ID and name columns, which stay in view, and how far
    // the table is scrolled sideways.
    property real frozenWidth: 0
    property real frozenShift: 0
    // The width of the scrolled columns hidden under the pinned ones.
    property real hiddenWidth: 0
    // Whether a choice field shows its options as the operator will.
    property bool previewMode: false
    readonly property QtObject fields: CT.model.customFields
    readonly property bool textField: field !== null && field.type === ImagePreferences.CFT_INPUT

    tableRow: fieldIndex

    contentItem: Item {
        implicitWidth: cells.implicitWidth
        implicitHeight: cells.implicitHeight

        // Drawn over the scrolled cells, at the row's left edge; first in the
        // keyboard's order, as the columns are.
        Rectangle {
            x: rowItem.frozenShift - rowItem.leftPadding
            z: 1
            width: rowItem.leftPadding + rowItem.frozenWidth + cells.spacing
            height: rowItem.height - 1
            color: rowItem.background.color

            Row {
                x: rowItem.leftPadding
                height: parent.parent.height
                spacing: cells.spacing

                KM_Text {
                    width: rowItem.columns.id
                    anchors.verticalCenter: parent.verticalCenter
                    text: rowItem.fieldIndex + 1
                }

                KM_TextField {
                    objectName: "titleField"
                    width: rowItem.columns.title
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLength: 238
                    text: rowItem.field ? rowItem.field.title : ""
                    erroneous: rowItem.field !== null && (text.trim().length === 0 || rowItem.field.isDuplicate)
                               && !activeFocus
                    errorHint: rowItem.field && rowItem.field.isLastInvalid
                               ? (rowItem.field.isDuplicate ? qsTranslate("InputValidatorErrors", "Please use unique values")
                                                            : qsTranslate("InputValidatorErrors", "This field is required"))
                               : ""
                    onEditingFinished: rowItem.fields.setItemTitle(rowItem.fieldIndex, text)
                }
            }
        }

        // Shows the cells from the first column no pinned one covers.
        Item {
            x: rowItem.frozenWidth + cells.spacing + rowItem.hiddenWidth
            width: Math.max(0, cells.width - x)
            height: parent.height
            clip: true

            Row {
                id: cells
                objectName: "scrolledCells"
                x: -parent.x
                height: parent.height
                leftPadding: rowItem.frozenWidth + spacing
                spacing: rowItem.table ? rowItem.table.columnSpacing : Theme.spacingM

                CTComboBox {
                    objectName: "typeBox"
                    width: rowItem.columns.type
                    anchors.verticalCenter: parent.verticalCenter
                    model: [qsTr("Textfield"), qsTr("Droplist"), qsTr("Multidroplist")]
                    selectedIndex: rowItem.field ? rowItem.field.type : 0
                    onActivated: {
                        if (index === ImagePreferences.CFT_INPUT)
                            rowItem.previewMode = false
                        rowItem.fields.setItemType(rowItem.fieldIndex, index)
                    }
                }

                Item {
                    width: rowItem.columns.values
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
                        onEditingFinished: rowItem.fields.setItemValue(rowItem.fieldIndex, text)
                    }

                    CTComboBox {
                        objectName: "valuePreviewBox"
                        anchors.fill: parent
                        visible: rowItem.previewMode && rowItem.field !== null
                                 && rowItem.field.type === ImagePreferences.CFT_DROPDOWN
                        model: rowItem.field ? rowItem.field.values.options : []
                        selectedIndex: rowItem.field ? Math.max(0, rowItem.field.values.selectedId) : 0
                        erroneous: rowItem.field !== null && rowItem.field.isDefaultMissing && !activeFocus
                        onActivated: rowItem.fields.setItemSelectedId(rowItem.fieldIndex, index)
                    }

                    CTMultiselectComboBox {
                        objectName: "valuePreviewMultiBox"
                        anchors.fill: parent
                        visible: rowItem.previewMode && rowItem.field !== null
                                 && rowItem.field.type === ImagePreferences.CFT_MULTIDROPDOWN
                        model: visible ? rowItem.field.values : null
                        erroneous: rowItem.field !== null && rowItem.field.isDefaultMissing && !activeFocus
                        onUserSelectionCompleted: rowItem.fields.validateModel()
                    }
                }

                KM_IconButton {
                    objectName: "previewModeButton"
                    width: rowItem.columns.preview
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: rowItem.field !== null && !rowItem.textField
                    icon.source: rowItem.previewMode ? "qrc:/Assets/Icons/Edit.svg" : "qrc:/Assets/Icons/Eye.svg"
                    onClicked: rowItem.previewMode = !rowItem.previewMode

                    KM_ToolTip {
                        visible: parent.hovered
                        text: rowItem.previewMode ? qsTr("Edit the values") : qsTr("Preview the dropdown")
                    }
                }

                KM_CheckBox {
                    objectName: "requiredBox"
                    width: rowItem.columns.required
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: !rowItem.workflowProcess
                    checked: rowItem.field ? rowItem.field.required : false
                    onToggled: rowItem.fields.setItemRequired(rowItem.fieldIndex, checked)
                }

                KM_CheckBox {
                    objectName: "perDriveBox"
                    width: rowItem.columns.perDrive
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: CT.model.report.perDrive
                    checked: rowItem.field ? rowItem.field.perDrive : false
                    onToggled: rowItem.fields.setItemPerDrive(rowItem.fieldIndex, checked)
                }

                KM_CheckBox {
                    objectName: "lockedBox"
                    width: rowItem.columns.locked
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: rowItem.textField && rowItem.field.value.length > 0
                    checked: rowItem.field ? rowItem.field.locked : false
                    onToggled: rowItem.fields.setItemLocked(rowItem.fieldIndex, checked)
                }

                KM_CheckBox {
                    objectName: "showBox"
                    width: rowItem.columns.show
                    anchors.verticalCenter: parent.verticalCenter
                    visible: rowItem.showColumnVisible
                    checked: rowItem.field ? rowItem.field.showInEditor : false
                    onToggled: rowItem.field.showInEditor = checked
                }

                KM_TextField {
                    objectName: "patternField"
                    width: rowItem.columns.pattern
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLength: 238
                    enabled: rowItem.textField
                    text: rowItem.field ? rowItem.field.pattern : ""
                    onEditingFinished: rowItem.fields.setItemPattern(rowItem.fieldIndex, text)
                }

                KM_TextField {
                    objectName: "hintField"
                    width: rowItem.columns.hint
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLength: 238
                    enabled: rowItem.textField
                    text: rowItem.field ? rowItem.field.hint : ""
                    onEditingFinished: rowItem.fields.setItemHint(rowItem.fieldIndex, text)
                }

                KM_IconButton {
                    objectName: "deleteButton"
                    width: rowItem.columns.actions
                    anchors.verticalCenter: parent.verticalCenter
                    icon.source: "qrc:/Assets/Icons/DeleteBin.svg"
                    onClicked: rowItem.fields.removeItem(rowItem.fieldIndex)
                }
            }
        }
    }
}
