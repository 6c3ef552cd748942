import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon
import Orvik 1.0

// The sector ranges every verification leaves out. A sector counts from the
// start of the drive or from its end; from the end it is stored as
// -sector - 1, so -1 is the last sector.
CTGroupBox {
    id: widget

    readonly property var ranges: CT.model.skipSectors
    // The height the page gives the widget: the list grows to fill it, and
    // beyond it with its rows.
    property real fillHeight: 0
    readonly property bool directions: CT.model.version.greaterThanOrEqual("4.6.0")

    // As decimal digits: a number turned into text by a binding would show
    // large sectors in exponent form.
    function shownSector(stored) {
        return String(stored < 0 ? -stored - 1 : stored)
    }

    function storedSector(sector, fromEnd) {
        return fromEnd ? -sector - 1 : sector
    }

    function sortMode(column) {
        if (ranges.sortedColumn !== column)
            return CTTableHeaderSortButton.Unsorted
        return ranges.isAsc ? CTTableHeaderSortButton.SortAsc : CTTableHeaderSortButton.SortDesc
    }

    title: qsTr("Sector ranges to exclude from verification")

    label: Row {
        x: widget.leftPadding
        spacing: Theme.spacingM

        KM_Text {
            text: widget.title
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeL
            font.weight: Font.DemiBold
        }

        KM_ScalableImage {
            id: info
            objectName: "info"
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "qrc:/Assets/Icons/Info.svg"

            HoverHandler { id: infoHover }

            KM_ToolTip {
                objectName: "infoToolTip"
                visible: infoHover.hovered
                text: qsTr("Asset report takes sectors 0 - 199\nFingerprint report uses by default sector 200")
            }
        }
    }

    // One sector of a row: the direction it counts from and its number.
    component SectorField: Row {
        id: sector

        property var row
        property bool isStart: true
        readonly property var stored: isStart ? row.startSector : row.endSector
        readonly property bool fromEnd: stored < 0
        readonly property bool overMax: isStart ? row.startOverMax : row.endOverMax
        property alias field: field
        property alias directionButton: direction

        function write(value) {
            if (isStart)
                row.model.startSector = value
            else
                row.model.endSector = value
        }

        spacing: Theme.spacingS

        CTRoundIconButton {
            id: direction
            objectName: sector.isStart ? "startDirection" : "endDirection"
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.defaultControlHeight
            height: Theme.defaultControlHeight
            visible: widget.directions
            icon.source: sector.fromEnd ? "qrc:/Assets/Icons/fromEnd.svg" : "qrc:/Assets/Icons/fromStart.svg"
            ToolTip.visible: hovered
            ToolTip.text: sector.fromEnd ? qsTr("Counting from the end of the drive")
                                         : qsTr("Counting from the beginning of the drive")
            enabled: sector.isStart || sector.row.startSector >= 0
            onClicked: {
                var end = sector.row.endSector
                var toEnd = !sector.fromEnd
                sector.write(-sector.stored - 1)
                // A range counted from the end cannot end at a sector counted
                // from the start.
                if (sector.isStart && toEnd && end >= 0)
                    sector.row.model.endSector = -end - 1
            }
        }

        CTTextField {
            id: field
            objectName: sector.isStart ? "startSector" : "endSector"
            ancestorFlickable: widget.parentFlickable
            width: Theme.textFieldWidthXL + Theme.spacingL
            // The hints of both sectors of a range stand side by side.
            hintMaxWidth: width
            maximumLength: 15
            validator: RegExpValidator { regExp: /^(\s*|0|0?[1-9][0-9]*)$/ }
            text: widget.shownSector(sector.stored)
            errorHint: {
                if (sector.overMax)
                    return CTCommon.getRangeErrorText(NaN, 0, String(sector.row.maxValue))
                if (sector.row.startGtEnd)
                    return sector.isStart ? qsTr("Range start must be closer to disk start than the range end")
                                          : qsTr("Range end must be closer to disk end than the range start")
                if (sector.row.overlapping && activeFocus)
                    return qsTr("The range overlaps with another range")
                return ""
            }
            erroneous: errorHint !== "" || sector.row.overlapping
            onTextEdited: {
                if (text.trim() !== "")
                    sector.write(widget.storedSector(Number(text.trim()), sector.fromEnd))
            }
            onEditingFinished: {
                if (text.trim() === "") {
                    sector.write(widget.storedSector(0, sector.fromEnd))
                    text = Qt.binding(function () { return widget.shownSector(sector.stored) })
                }
            }
        }
    }

    Column {
        id: tableColumn
        spacing: Theme.spacingM

        Row {
            id: header
            spacing: Theme.spacingM

            CTTableHeaderSortButton {
                id: sortStart
                objectName: "sortStartSector"
                width: startWidth.width
                text: qsTr("First sector of range")
                iconMode: widget.sortMode(0)
                isAsc: widget.ranges.isAsc
                onClicked: widget.ranges.sortStartSector()
            }

            CTTableHeaderSortButton {
                id: sortEnd
                objectName: "sortEndSector"
                width: startWidth.width
                text: qsTr("Last sector of range")
                iconMode: widget.sortMode(1)
                isAsc: widget.ranges.isAsc
                onClicked: widget.ranges.sortEndSector()
            }

            CTTableHeaderSortButton {
                objectName: "sortComment"
                width: Theme.defaultControlWidth
                text: qsTr("Comment")
                iconMode: widget.sortMode(2)
                isAsc: widget.ranges.isAsc
                onClicked: widget.ranges.sortComment()
            }

            CTRoundIconButton {
                objectName: "addRange"
                width: Theme.defaultControlHeight
                height: Theme.defaultControlHeight
                icon.source: "qrc:/Assets/Icons/AddPlus.svg"
                onClicked: widget.ranges.addItem()
            }
        }

        // The width of one sector column: its direction button and field, or
        // its header's text where that is wider, so that no header is cut.
        Item {
            id: startWidth
            // The text, its two 10-pixel arrows and the button's padding.
            readonly property real headerExtra: 20 + Theme.spacingS + sortStart.leftPadding + sortStart.rightPadding + 1
            width: Math.max((widget.directions ? Theme.defaultControlHeight + Theme.spacingS : 0) + Theme.textFieldWidthXL
                            + Theme.spacingL, startHeaderText.advanceWidth + headerExtra,
                            endHeaderText.advanceWidth + headerExtra)
            height: 0

            TextMetrics { id: startHeaderText; font: sortStart.font; text: sortStart.text }
            TextMetrics { id: endHeaderText; font: sortEnd.font; text: sortEnd.text }
        }

        ListView {
            id: table
            objectName: "ranges"
            width: header.width
            height: Math.max(contentHeight, widget.fillHeight - widget.topPadding - widget.bottomPadding
                                            - header.height - tableColumn.spacing)
            interactive: false
            spacing: Theme.spacingS
            model: widget.ranges

            delegate: Row {
                id: rangeRow

                readonly property var rangeModel: model

                objectName: "range_" + index
                spacing: Theme.spacingM
                bottomPadding: CTHintRoom.below(rangeRow)

                // Role values of this row, read through one object so that the
                // sector fields share them.
                readonly property var row: ({
                    model: rangeRow.rangeModel,
                    startSector: rangeRow.rangeModel.startSector,
                    endSector: rangeRow.rangeModel.endSector,
                    startOverMax: rangeRow.rangeModel.startOverMax,
                    endOverMax: rangeRow.rangeModel.endOverMax,
                    startGtEnd: rangeRow.rangeModel.startGtEnd,
                    overlapping: rangeRow.rangeModel.overlapping,
                    maxValue: rangeRow.rangeModel.maxValue
                })

                SectorField { width: startWidth.width; row: rangeRow.row; isStart: true }
                SectorField { width: startWidth.width; row: rangeRow.row; isStart: false }

                CTTextField {
                    objectName: "comment"
                    ancestorFlickable: widget.parentFlickable
                    width: Theme.defaultControlWidth
                    maximumLength: 256
                    text: rangeRow.rangeModel.comment
                    onEditingFinished: rangeRow.rangeModel.comment = text
                }

                CTRoundIconButton {
                    objectName: "removeRange"
                    width: Theme.defaultControlHeight
                    height: Theme.defaultControlHeight
                    icon.source: "qrc:/Assets/Icons/DeleteBin.svg"
                    onClicked: widget.ranges.removeItem(index)
                }
            }
        }
    }
}
