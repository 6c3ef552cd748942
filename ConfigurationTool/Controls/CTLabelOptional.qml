import QtQuick 2.14
import Kelmora.Style 1.0

CTLabel {
    id: label

    // Form rows carry this label for every field and say "Optional" only
    // where the field may stay empty.
    property bool optional: true

    CTText {
        visible: label.optional
        x: label.leftPadding + label.paintedWidth + Theme.spacingS
        y: label.topPadding + label.paintedHeight - height
        text: qsTr("Optional")
        font.family: Theme.fontFamily
        font.italic: true
        font.pixelSize: Theme.fontSizeS
    }
}
