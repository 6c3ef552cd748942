import QtQuick 2.14
import Orvik 1.0

// One secret of the image, edited through its `secret` model (text and
// encrypted flag). A secret the image holds encrypted shows as an empty field;
// only the user's own typing since the last load or import is written back, so
// that merely leaving the field never overwrites the stored value with nothing.
CTPasswordField {
    id: control

    property QtObject secret: null
    property bool encrypted: secret ? secret.encrypted : false
    property bool edited: false

    text: secret ? secret.text : ""
    placeholderText: encrypted ? qsTr("encrypted data") : ""
    // A text the model sets (a load, an import, a value the model rewrote) is
    // no edit.
    onTextEdited: edited = true
    onEditingFinished: {
        if (edited && secret)
            secret.text = text
    }

    // A loaded or imported document starts without edits.
    Connections {
        target: CT.model
        function onDocumentAdopted() { control.edited = false }
    }
}
