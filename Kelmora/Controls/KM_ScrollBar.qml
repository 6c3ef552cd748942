import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

ScrollBar {
    id: control

    padding: 1
    visible: policy === ScrollBar.AlwaysOn || (policy === ScrollBar.AsNeeded && size < 1.0)

    contentItem: Rectangle {
        implicitWidth: 5
        implicitHeight: 5
        radius: 2.5
        color: Theme.defaultAccentColor
    }

    background: Rectangle {
        implicitWidth: 7
        implicitHeight: 7
        radius: 3.5
        color: Theme.defaultDisabledColor
    }
}
