import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

CTTableHeaderButton {
    id: control

    enum SortMode { Undefined = 0, Unsorted = 1, SortAsc = 2, SortDesc = 3 }

    property int iconMode: CTTableHeaderSortButton.Undefined
    property bool isAsc: true

    // The hovered arrow previews the order a click gives; the current order stays dark.
    function arrowColor(mode) {
        var clickGives = isAsc ? CTTableHeaderSortButton.SortDesc : CTTableHeaderSortButton.SortAsc
        if (hovered && mode === clickGives)
            return Colors.kelmoraBlue
        return mode === iconMode ? Colors.textGrey : Colors.borderGrey
    }

    contentItem: Row {
        spacing: Theme.spacingS

        KM_Text {
            width: Math.min(implicitWidth, control.availableWidth - arrows.width - parent.spacing)
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            elide: control.elide
            verticalAlignment: Text.AlignVCenter
        }

        Row {
            id: arrows
            anchors.verticalCenter: parent.verticalCenter

            KM_ScalableImage {
                objectName: "descArrow"
                width: 10
                height: 10
                source: "qrc:/Kelmora/Controls/Assets/ArrowDownGrey.svg"
                overlayColor: control.arrowColor(CTTableHeaderSortButton.SortDesc)
            }

            KM_ScalableImage {
                objectName: "ascArrow"
                width: 10
                height: 10
                rotation: 180
                source: "qrc:/Kelmora/Controls/Assets/ArrowDownGrey.svg"
                overlayColor: control.arrowColor(CTTableHeaderSortButton.SortAsc)
            }
        }
    }

    KM_ToolTip {
        width: 150
        visible: control.hovered
        text: control.isAsc ? qsTr("Click to sort column in descending order")
                            : qsTr("Click to sort column in ascending order")
    }
}
