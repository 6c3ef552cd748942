import QtQuick 2.14
import Orvik 1.0

// A secret the image holds encrypted shows as an empty field; "edited" tells the
// credential widgets whether the user really typed, so that merely leaving the field
// does not overwrite the stored value with nothing.
CTPasswordField {
    id: control

    property bool encrypted: false
    property bool edited: false

    placeholderText: encrypted ? qsTr("encrypted data") : ""
    onTextChanged: edited = true

    // A load rewrites the text from the new image: that is no edit.
    Connections {
        target: CT.model
        function onImageLoaded() { control.edited = false }
    }
}
