import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

AbstractButton {
    id: control

    property int index: -1
    property bool erroneous: false
    property bool shouldResize: false
    readonly property bool showsError: enabled && erroneous && !checked

    checkable: true
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM
    font.bold: true
    leftPadding: Theme.spacingL
    rightPadding: Theme.spacingL

    implicitWidth: shouldResize
        ? Math.max(0.8 * Theme.defaultControlWidth, label.implicitWidth + 2 * (Theme.spacingL + Theme.spacingS))
        : 0.8 * Theme.defaultControlWidth
    implicitHeight: 1.25 * font.pixelSize + 2 * Theme.spacingL

    contentItem: Row {
        spacing: Theme.spacingS

        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: Theme.defaultAccentColor
        }

        KM_ScalableImage {
            objectName: "errorIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: control.font.pixelSize
            height: width
            visible: control.showsError
            source: "qrc:/Kelmora/Controls/Assets/ErrorRound.svg"
        }
    }

    background: Rectangle {
        id: background
        color: "transparent"
    }

    // The first state whose condition holds wins.
    states: [
        State {
            name: "erroneousHovered"
            when: control.showsError && control.hovered
            PropertyChanges { target: label; color: Colors.kelmoraRed }
            PropertyChanges { target: background; color: Theme.defaultDisabledColor }
        },
        State {
            name: "erroneous"
            when: control.showsError
            PropertyChanges { target: label; color: Colors.kelmoraRed }
        },
        State {
            name: "checked"
            when: control.enabled && control.checked
            PropertyChanges { target: label; color: Theme.invertedForegroundColor }
            PropertyChanges { target: background; color: Theme.defaultAccentColor }
        },
        State {
            name: "hovered"
            when: control.enabled && control.hovered
            PropertyChanges { target: background; color: Theme.defaultDisabledColor }
        },
        State {
            name: "disabled"
            when: !control.enabled
            PropertyChanges { target: label; color: Colors.midGrey }
        }
    ]
}
