import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0
import Orvik 1.0

// A row of the language list: the language's short code in a badge, its name
// and a radio mark.
ItemDelegate {
    id: control

    property string code
    property bool selected: false

    implicitHeight: 1.5 * Theme.defaultControlHeight
    leftPadding: Theme.spacingM
    rightPadding: Theme.spacingM
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM

    contentItem: Row {
        spacing: Theme.spacingM

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.defaultControlHeight
            height: width
            radius: width / 2
            color: control.selected ? Theme.defaultAccentColor : Theme.defaultDisabledColor

            Text {
                anchors.centerIn: parent
                text: control.code.split("_")[0].toUpperCase()
                font.family: control.font.family
                font.pixelSize: Theme.fontSizeS
                font.bold: true
                color: control.selected ? Theme.invertedForegroundColor : Theme.defaultForegroundColor
            }
        }

        Text {
            objectName: "languageName"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * (Theme.defaultControlHeight + parent.spacing)
            text: qsTranslate("AvailableLocaleList", control.code)
            // The name is in its own language, and its Han characters in that language's form.
            font.family: CT.fontFamilyFor(control.code)
            font.pixelSize: control.font.pixelSize
            font.bold: control.highlighted
            color: Theme.defaultForegroundColor
            elide: Text.ElideRight
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 0.6 * Theme.defaultControlHeight
            height: width
            radius: width / 2
            border.width: 1
            border.color: control.selected ? Theme.defaultAccentColor : Theme.defaultBorderColor

            Rectangle {
                anchors.centerIn: parent
                width: parent.width / 2
                height: width
                radius: width / 2
                color: Theme.defaultAccentColor
                visible: control.selected
            }
        }
    }

    background: Rectangle {
        color: control.highlighted ? Theme.defaultDisabledColor : Theme.defaultBackgroundColor
    }
}
