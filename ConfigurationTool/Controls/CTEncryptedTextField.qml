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
    // Only the user's own typing counts: a text the model sets (a load, an
    // import, a value the model rewrote) is no edit.
    onTextEdited: edited = true

    // A loaded or imported document starts without edits.
    Connections {
        target: CT.model
        function onDocumentAdopted() { control.edited = false }
    }
}
