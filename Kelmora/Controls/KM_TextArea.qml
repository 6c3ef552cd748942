import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

TextArea {
    id: control

    property bool erroneous: false
    // -1: unlimited. TextArea has no length limit of its own.
    property int maximumLength: -1

    padding: Theme.spacingS
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM
    color: enabled ? Theme.defaultForegroundColor : Colors.midGrey
    placeholderTextColor: Colors.midGrey
    selectByMouse: true
    selectionColor: Theme.defaultAccentColor
    selectedTextColor: Theme.invertedForegroundColor
    wrapMode: TextEdit.Wrap

    background: KM_FieldBackground {
        control: control
        erroneous: control.erroneous
    }

    onTextChanged: {
        if (maximumLength < 0 || length <= maximumLength) {
            limit.acceptedText = text
            return
        }
        // Measured from the end, the cursor stays put whichever part was edited.
        var fromEnd = length - cursorPosition
        text = limit.acceptedText
        cursorPosition = Math.max(0, length - fromEnd)
    }

    QtObject {
        id: limit
        property string acceptedText: ""
    }
}
