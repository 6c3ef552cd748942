import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

ComboBox {
    id: control

    property bool erroneous: false

    implicitWidth: Theme.defaultControlWidth
    implicitHeight: Theme.defaultControlHeight
    leftPadding: Theme.spacingS
    rightPadding: indicator.width + 2 * Theme.spacingS
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM

    // The open list would otherwise keep Tab to itself and trap the keyboard user.
    Keys.onTabPressed: {
        popup.close()
        event.accepted = false
    }
    Keys.onBacktabPressed: {
        popup.close()
        event.accepted = false
    }

    delegate: ItemDelegate {
        id: row

        width: ListView.view ? ListView.view.width : control.width
        height: Theme.defaultControlHeight
        leftPadding: Theme.spacingS
        rightPadding: Theme.spacingS
        highlighted: control.highlightedIndex === index
        hoverEnabled: true

        contentItem: KM_Text {
            id: rowText
            text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                                   : modelData
            color: row.highlighted ? Theme.invertedForegroundColor : Theme.defaultForegroundColor
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            color: row.highlighted ? Theme.invertedBackgroundColor : Theme.defaultBackgroundColor
        }

        KM_ToolTip {
            visible: row.hovered && rowText.truncated
            text: rowText.text
        }
    }

    indicator: KM_ComboBoxArrow { comboBox: control }

    contentItem: KM_Text {
        id: shownText
        text: control.displayText
        color: control.enabled ? Theme.defaultForegroundColor : Colors.midGrey
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: KM_FieldBackground {
        control: control
        erroneous: control.erroneous
    }

    popup: KM_ComboBoxPopup { comboBox: control }

    // The choice shown cut short reads whole under the mouse.
    KM_ToolTip {
        visible: control.hovered && shownText.truncated && !control.popup.visible
        text: control.displayText
    }
}
