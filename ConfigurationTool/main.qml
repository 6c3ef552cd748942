import QtQuick 2.14
import QtQuick.Controls 2.14
import QtQuick.Layouts 1.14
import QtQuick.Window 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import ConfigurationTool.Dialogs 1.0
import ConfigurationTool.Panels 1.0
import Orvik 1.0

KM_ApplicationWindow {
    id: window

    // What a window manager's frame (title bar and borders) may take around
    // the window's content.
    readonly property size frameRoom: Qt.size(16, 48)
    // The room the screen leaves for the content: its work area less a frame.
    readonly property size contentRoom: Qt.size(
        Math.min(Screen.width, Screen.desktopAvailableWidth) - frameRoom.width,
        Math.min(Screen.height, Screen.desktopAvailableHeight) - frameRoom.height)
    // Whether the window's own size, framed, fits the screen. Where it does
    // not, the window opens maximised: content sized to the work area would
    // put the frame's title bar on top of it and the footer (Load, Save)
    // below the screen's edge.
    readonly property bool wantedSizeFits: contentRoom.width >= 1600 && contentRoom.height >= 900

    // The window's own sizes, where the screen leaves room for them.
    function fitScreen(size, available) {
        return available > 0 ? Math.min(size, available) : size
    }

    // Whether the user already answered the question on unsaved edits, so
    // that the window may close.
    property bool closeConfirmed: false
    readonly property string productTitle: CT.model.verifierMode ? qsTr("Kelmora Quenlow Configuration Tool")
                                                                 : qsTr("Kelmora Skorvane Configuration Tool")
    readonly property string imageFileName: {
        var path = CT.model.imageUrl.toString()
        return path ? decodeURIComponent(path.substring(path.lastIndexOf("/") + 1)) : ""
    }

    width: fitScreen(1600, contentRoom.width)
    height: fitScreen(900, contentRoom.height)
    minimumWidth: fitScreen(1024, contentRoom.width)
    minimumHeight: fitScreen(768, contentRoom.height)
    locale: Qt.locale(CT.locale)
    // Size and state are set once, when the window opens. Left bindings, they
    // would be evaluated again on a language switch, which refreshes every
    // binding, and undo the size or state the user gave the window.
    Component.onCompleted: {
        width = width
        height = height
        visibility = wantedSizeFits ? Window.Windowed : Window.Maximized
    }
    // The open file, marked while it holds unsaved edits, before the product.
    title: imageFileName ? "%1%2 - %3".arg(imageFileName).arg(CT.model.modified ? "*" : "").arg(productTitle)
                         : productTitle

    onClosing: {
        if (closeConfirmed || !CT.model.modified)
            return
        close.accepted = false
        unsavedChanges.askFirst(function() {
            window.closeConfirmed = true
            window.close()
        })
    }

    // Han characters take the form the window's language gives them.
    Binding { target: Theme; property: "fontFamily"; value: CT.fontFamily }

    header: HeaderPanel { verifier: CT.model.verifierMode }
    footer: FooterPanel { id: footerPanel; unsavedChangesPopup: unsavedChanges }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ScrollView {
            id: navigationView
            objectName: "navigationView"
            Layout.fillHeight: true
            Layout.topMargin: 1
            clip: true
            // The bar takes its own room beside the entries, so that it neither
            // covers their texts nor sits unplaced at the top left.
            rightPadding: navigationBar.visible ? navigationBar.width : 0
            ScrollBar.vertical: KM_ScrollBar {
                id: navigationBar
                objectName: "navigationScrollBar"
                parent: navigationView
                x: navigationView.mirrored ? 0 : navigationView.width - width
                y: navigationView.topPadding
                height: navigationView.availableHeight
            }

            ButtonsPanel {
                id: navigation
                availableHeight: navigationView.availableHeight
            }
        }

        PagesPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: navigation.currentIndex
            enabled: !CT.model.hasPendingImage
        }
    }

    CTUnsavedChangesPopup {
        id: unsavedChanges
        objectName: "unsavedChangesPopup"
    }

    // Above header and footer as well: notes may cover any part of the window.
    CTNotifications {
        id: notifications
        objectName: "notifications"
        parent: window.contentItem.parent
        anchors.fill: parent
        z: 1
        buttonsRoom: footerPanel.buttonsRoom
    }

    Connections {
        target: CT.model
        function onBusyMessageRequested(message, messageId) {
            notifications.createNotification({ message: message, type: CTNotificationPopup.BUSY, messageId: messageId })
        }
        function onBusyMessageDismissed(messageId, immediate) {
            notifications.dismissNotification({ messageId: messageId, immediate: immediate })
        }
        function onErrorMessageRequested(message) {
            notifications.createNotification({ message: message, type: CTNotificationPopup.ERROR })
        }
        function onInfoMessageRequested(message) {
            notifications.createNotification({ message: message, type: CTNotificationPopup.INFO })
        }
        function onSuccessMessageRequested(message) {
            notifications.createNotification({ message: message, type: CTNotificationPopup.SUCCESS })
        }
        function onWarningMessageRequested(message) {
            notifications.createNotification({ message: message, type: CTNotificationPopup.WARNING })
        }
        function onImageLoaded() {
            notifications.clearNotifications()
        }
    }
}
