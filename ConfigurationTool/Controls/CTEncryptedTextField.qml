import QtQuick 2.14

// A secret the image holds encrypted shows as an empty field; "edited" tells the
// credential widgets whether the user really typed, so that merely leaving the field
// does not overwrite the stored value with nothing.
CTPasswordField {
    property bool encrypted: false
    property bool edited: false

    placeholderText: encrypted ? qsTr("encrypted data") : ""
    onTextChanged: edited = true
}
