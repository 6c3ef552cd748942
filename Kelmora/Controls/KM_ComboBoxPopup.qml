import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

// The drop-down list of the combo boxes. The margins keep a long list inside the
// window, scrolling rather than running off its bottom.
Popup {
    id: popup

    property ComboBox comboBox

    y: comboBox.height
    width: comboBox.width
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    topMargin: Theme.spacingM
    bottomMargin: Theme.spacingM
    padding: 1

    contentItem: ListView {
        clip: true
        implicitHeight: contentHeight
        model: popup.visible ? popup.comboBox.delegateModel : null
        currentIndex: popup.comboBox.highlightedIndex
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: KM_ScrollBar {}
    }

    background: Rectangle {
        radius: 3
        color: Theme.defaultBackgroundColor
        border.color: Theme.defaultBorderColor
    }
}
