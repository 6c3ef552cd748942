import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

// A card of the form preview: the field's title, "Optional" where the operator
// may leave it empty, and the input of the derived card below it.
Item {
    id: card

    property string hint
    property int index: -1
    property bool locked: false
    property bool mandatory: false
    property string title
    property bool erroneous: false
    // The input that takes the focus when the card becomes current.
    property Item focusTarget: null
    default property alias input: inputArea.data
    readonly property GridView grid: GridView.view

    function updateCurrentIndex() {
        if (grid)
            grid.currentIndex = index
    }

    width: grid ? grid.cellWidth : Theme.defaultControlWidth
    height: grid ? grid.cellHeight : implicitHeight

    Item {
        anchors.fill: parent
        anchors.rightMargin: card.grid ? card.grid.spacing : 0
        anchors.bottomMargin: card.grid ? card.grid.spacing : 0

        KM_Text {
            id: titleText
            objectName: "title"
            anchors.left: parent.left
            anchors.right: optional.left
            anchors.rightMargin: Theme.spacingS
            text: card.title
            elide: Text.ElideMiddle
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeM

            MouseArea {
                id: titleHover
                anchors.fill: parent
                hoverEnabled: true
            }

            KM_ToolTip {
                visible: titleText.truncated && titleHover.containsMouse
                text: card.title
            }
        }

        KM_Text {
            id: optional
            objectName: "optional"
            anchors.right: parent.right
            visible: !card.mandatory && !card.locked
            width: visible ? implicitWidth : 0
            text: qsTr("Optional")
            font.family: Theme.fontFamily
            font.italic: true
            font.pixelSize: Theme.fontSizeS
        }

        Item {
            id: inputArea
            anchors.top: titleText.bottom
            anchors.topMargin: Theme.spacingS
            width: parent.width
            height: Theme.defaultControlHeight
        }
    }
}
