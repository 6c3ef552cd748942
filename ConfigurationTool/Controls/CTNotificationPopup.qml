import QtQuick 2.14
import QtQuick.Controls 2.14
import QtQuick.Layouts 1.14
import QtGraphicalEffects 1.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

// One note of the notification area. Information and success close by
// themselves; warnings and errors wait for a click; busy notes stay until the
// controller dismisses them.
Button {
    id: control

    enum Type { INFO, WARNING, ERROR, SUCCESS, BUSY }

    property int type: CTNotificationPopup.INFO
    readonly property bool closesItself: type === CTNotificationPopup.INFO || type === CTNotificationPopup.SUCCESS
    readonly property bool persists: type === CTNotificationPopup.BUSY

    // aboutToDismiss starts the fade-out, dismiss tells that it has ended.
    signal aboutToDismiss()
    signal dismiss()

    function iconOf(type) {
        switch (type) {
        case CTNotificationPopup.INFO: return "qrc:/Assets/Icons/Info.svg"
        case CTNotificationPopup.WARNING: return "qrc:/Assets/Icons/Warning.svg"
        case CTNotificationPopup.ERROR: return "qrc:/Assets/Icons/Error.svg"
        case CTNotificationPopup.SUCCESS: return "qrc:/Assets/Icons/Success.svg"
        default: return ""
        }
    }

    focusPolicy: Qt.NoFocus
    padding: Theme.spacingM
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM

    onClicked: {
        if (!persists)
            aboutToDismiss()
    }
    onAboutToDismiss: {
        if (!fadeOut.running)
            fadeOut.start()
    }

    Timer {
        running: control.closesItself
        interval: 5000
        onTriggered: control.aboutToDismiss()
    }

    NumberAnimation {
        id: fadeOut
        target: control
        property: "opacity"
        from: 1
        to: 0
        duration: 1200
        onFinished: control.dismiss()
    }

    contentItem: RowLayout {
        spacing: Theme.spacingM

        KM_ScalableImage {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignTop
            visible: !control.persists
            source: control.iconOf(control.type)
        }

        KM_BusyIndicatorDots {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignTop
            visible: control.persists
        }

        KM_Text {
            Layout.fillWidth: true
            Layout.preferredWidth: unwrapped.advanceWidth + 1
            Layout.alignment: Qt.AlignVCenter
            text: control.text
            font: control.font
            wrapMode: Text.Wrap

            // A note of several lines (a refusal and its reason) is as wide as
            // its longest line, not as all of them in a row.
            TextMetrics {
                id: unwrapped
                font: control.font
                text: control.text.split("\n").reduce(function(longest, line) {
                    return line.length > longest.length ? line : longest
                }, "")
            }
        }

        KM_ScalableImage {
            Layout.preferredWidth: 12
            Layout.preferredHeight: 12
            Layout.alignment: Qt.AlignTop
            visible: !control.closesItself && !control.persists
            source: "qrc:/Assets/Icons/Close.svg"
        }
    }

    background: Item {
        Glow {
            anchors.fill: frame
            source: frame
            radius: 6
            samples: 13
            color: Theme.defaultDisabledColor
            transparentBorder: true
        }

        Rectangle {
            id: frame
            anchors.fill: parent
            radius: 3
            border.width: 1
            border.color: control.type === CTNotificationPopup.ERROR ? Theme.defaultErrorColor : Theme.defaultBorderColor
            color: control.type === CTNotificationPopup.ERROR ? "#FAECEC" : Theme.defaultBackgroundColor
        }
    }
}
