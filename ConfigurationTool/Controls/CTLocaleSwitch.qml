import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

// The window's language: shows the current language's name and offers the
// others in a list below it.
AbstractButton {
    id: control

    // Locale codes; the context "AvailableLocaleList" translates each to its language's name.
    property var model: []
    property int selectedIndex: -1

    signal localeChangeRequested(string newLocale)

    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM
    text: selectedIndex >= 0 ? qsTranslate("AvailableLocaleList", model[selectedIndex]) : ""

    onClicked: popup.open()

    contentItem: Row {
        layoutDirection: Qt.RightToLeft
        spacing: Theme.spacingS

        KM_ScalableImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            source: "qrc:/Kelmora/Controls/Assets/ArrowDownGrey.svg"
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font.family: control.font.family
            font.pixelSize: control.font.pixelSize
            font.underline: control.activeFocus || control.hovered
            color: Theme.invertedForegroundColor
        }
    }

    Popup {
        id: popup

        parent: Overlay.overlay
        modal: true
        width: Theme.defaultControlWidth
        height: Math.min(list.contentHeight + topPadding + bottomPadding, parent ? parent.height - y : 0)
        padding: 1

        function choose(row) {
            if (row < 0)
                return
            control.localeChangeRequested(control.model[row])
            close()
        }

        onAboutToShow: {
            var corner = control.mapToItem(parent, control.width, control.height)
            x = corner.x - width
            y = corner.y
            list.currentIndex = control.selectedIndex
        }
        onOpened: list.forceActiveFocus()
        onClosed: control.forceActiveFocus()

        contentItem: ListView {
            id: list
            objectName: "localeList"

            clip: true
            model: control.model
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: KM_ScrollBar {}

            Keys.onReturnPressed: popup.choose(currentIndex)
            Keys.onEnterPressed: popup.choose(currentIndex)

            delegate: CTLocaleSwitchDelegate {
                width: ListView.view.width
                code: modelData
                selected: index === control.selectedIndex
                highlighted: ListView.isCurrentItem || hovered
                onClicked: popup.choose(index)
            }
        }

        background: Rectangle {
            radius: 3
            color: Theme.defaultBackgroundColor
            border.color: Theme.defaultBorderColor
        }
    }
}
