import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

DialogButtonBox {
    id: control

    // Qt names its standard buttons in the context "QPlatformTheme"; listing the
    // texts here brings them into the tool's translation files.
    readonly property var platformThemeTexts: [
        QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes")
    ]

    function moveFocus(step) {
        var buttons = []
        for (var i = 0; i < contentChildren.length; ++i) {
            if (contentChildren[i].enabled && contentChildren[i].visible)
                buttons.push(contentChildren[i])
        }
        var current = buttons.findIndex(function (button) { return button.activeFocus })
        var next = current + step
        if (current >= 0 && next >= 0 && next < buttons.length)
            buttons[next].forceActiveFocus(Qt.TabFocusReason)
    }

    alignment: Qt.AlignRight
    spacing: Theme.spacingM
    padding: 0
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM

    Keys.onLeftPressed: moveFocus(-1)
    Keys.onRightPressed: moveFocus(1)

    delegate: KM_Button {
        buttonStyle: KM_Button.Secondary
        width: Math.min(Math.max(implicitWidth, 80), 140)
    }

    contentItem: ListView {
        implicitWidth: contentWidth
        implicitHeight: 1.6 * Theme.defaultControlHeight
        model: control.contentModel
        orientation: ListView.Horizontal
        spacing: control.spacing
        interactive: false
        snapMode: ListView.SnapToItem
    }

    background: Item {}
}
