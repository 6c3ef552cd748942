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
    // The least width of each column, by name.
    readonly property var leastColumns: ({
        id: 40, title: 120, type: 130, values: 120, preview: 60, required: 70, perDrive: 80, locked: 60,
        show: 60, pattern: 110, hint: 110, actions: 40
    })
    // The columns of free text, which share the room a wide page leaves
    // beyond what all columns need: the table then fills the page and shows
    // every column whole without scrolling sideways.
    readonly property var textColumns: ["title", "values", "pattern", "hint"]
    // The columns that scroll sideways, in their order.
    readonly property var scrolledColumns: ["type", "values", "preview", "required", "perDrive", "locked"]
        .concat(showColumnVisible ? ["show"] : []).concat(["pattern", "hint", "actions"])
    // The width of each column, by name: at least as wide as its heading in
    // the language shown; the "Show" column only where it is shown.
    readonly property var columns: {
        var widths = Object.assign({}, leastColumns)
        var shown = [idHeading, titleHeading]
        for (var i = 0; i < headings.count; ++i)
            shown.push(headings.itemAt(i))
        for (var j = 0; j < shown.length; ++j) {
            if (shown[j])
                widths[shown[j].key] = Math.max(widths[shown[j].key], Math.ceil(shown[j].neededWidth))
        }
        if (!showColumnVisible)
            widths.show = 0
        var needed = widths.id + widths.title + (scrolledColumns.length + 1) * table.columnSpacing
        for (var k = 0; k < scrolledColumns.length; ++k)
            needed += widths[scrolledColumns[k]]
        var spare = Math.floor((table.availableWidth - needed) / textColumns.length)
        for (var m = 0; spare > 0 && m < textColumns.length; ++m)
            widths[textColumns[m]] += spare
        return widths
    }
    // The ID and name columns stay in view while the others scroll sideways
    // beneath them, so that a row being edited keeps its name in sight.
    readonly property real frozenWidth: columns.id + table.columnSpacing + columns.title
    readonly property real frozenShift: Math.max(0, table.body.contentX - table.body.originX)
    // The width of the scrolled columns that lie wholly or partly under the
    // pinned ones: they are hidden whole, heading and cells, rather than
    // show a piece of their cells with no heading over it.
    readonly property real hiddenWidth: {
        var hidden = 0
        for (var i = 0; i < scrolledColumns.length && hidden < frozenShift - 0.5; ++i)
            hidden += columns[scrolledColumns[i]] + table.columnSpacing
        return hidden
    }
    property bool scrollToBottomPending: false

    title: qsTr("Custom fields")

    // A column's heading: as wide as the column, which is at least as wide as
    // the heading's text and info mark.
    component Heading: CTTableHeaderButton {
        property string key
        property string info
        readonly property real neededWidth: implicitWidth + (info !== "" ? infoMark.implicitWidth + Theme.spacingS : 0)

        width: widget.columns[key]
        height: parent.height
        elide: Text.ElideNone

        KM_Text {
            id: infoMark
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            visible: parent.info !== ""
            text: "ⓘ"

            MouseArea {
                id: infoHover
                anchors.fill: parent
                hoverEnabled: true
            }

            KM_ToolTip {
                visible: infoHover.containsMouse
                text: infoMark.parent.info
            }
        }
    }

    // Above the content item, which GroupBox stacks over its label.
    label: Item {
        z: 1
        x: widget.leftPadding
        width: widget.availableWidth
        height: implicitHeight
        // The group box keeps room above the table only for a label of some width.
        implicitWidth: titleText.implicitWidth + Theme.spacingM + 20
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
        // As high as its rows, so that its scroll bar stands right under them.
        width: parent.width
        height: Math.min(parent.height, fullHeight)
        model: CT.model.customFields

        onRowsChanged: Qt.callLater(widget.scrollIfPending)

        headerContentItem: Item {
            id: header

            width: scrolledHeadings.width
            // As high as the highest heading, which may take several lines.
            height: {
                var highest = Math.max(idHeading.implicitHeight, titleHeading.implicitHeight)
                for (var i = 0; i < headings.count; ++i) {
                    var heading = headings.itemAt(i)
                    if (heading)
                        highest = Math.max(highest, heading.implicitHeight)
                }
                return Math.max(Theme.defaultControlHeight * 1.6, highest + 2 * Theme.spacingS)
            }

            // Shows the headings from the first column no pinned one covers.
            Item {
                x: table.contentLeftMargin + widget.frozenWidth + table.columnSpacing + widget.hiddenWidth
                width: Math.max(0, scrolledHeadings.width - x)
                height: parent.height
                clip: true

                Row {
                    id: scrolledHeadings
                    objectName: "scrolledHeadings"
                    x: -parent.x
                    height: parent.height
                    leftPadding: table.contentLeftMargin + widget.frozenWidth + table.columnSpacing
                    rightPadding: table.contentRightMargin
                    spacing: table.columnSpacing

                    Repeater {
                        id: headings

                        model: [{ key: "type", text: qsTr("Type") },
                                { key: "values", text: qsTr("Values"),
                                  info: qsTr("Separate values with a comma.\nSet the default value by adding a\n\"~\" directly after it e.g. first value,\nsecond value~,third value") },
                                { key: "preview", text: qsTr("Preview") }, { key: "required", text: qsTr("Required") },
                                { key: "perDrive", text: qsTr("Per\nconnected\ndevice") }, { key: "locked", text: qsTr("Locked") },
                                { key: "show", text: qsTr("Show"), info: qsTr("Show in Custom Fields Editor (Velt Workflow)") },
                                { key: "pattern", text: qsTr("Regular expression") }, { key: "hint", text: qsTr("Hint") }]

                        Heading {
                            objectName: "header" + modelData.key
                            key: modelData.key
                            info: modelData.info || ""
                            visible: key !== "show" || widget.showColumnVisible
                            text: modelData.text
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
            }

            Rectangle {
                objectName: "pinnedHeadings"
                x: widget.frozenShift
                width: table.contentLeftMargin + widget.frozenWidth + table.columnSpacing
                height: parent.height
                color: Colors.lightGrey

                Row {
                    x: table.contentLeftMargin
                    height: parent.height
                    spacing: table.columnSpacing

                    Heading { id: idHeading; objectName: "headerid"; key: "id"; text: qsTr("ID") }
                    Heading { id: titleHeading; objectName: "headertitle"; key: "title"; text: qsTr("Field name") }
                }
            }
        }

        rowDelegate: CustomFieldRowDelegate {
            frozenWidth: widget.frozenWidth
            frozenShift: widget.frozenShift
            hiddenWidth: widget.hiddenWidth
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
