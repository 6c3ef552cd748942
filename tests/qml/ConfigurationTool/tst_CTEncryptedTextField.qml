import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Controls 1.0
import Orvik 1.0

TestCase {
    id: testCase
    name: "CTEncryptedTextField"
    when: windowShown
    visible: true
    width: 400
    height: 200

    // Reading CT here creates it, and installs its first translation, before any test runs.
    readonly property var controller: CT.model

    Component {
        id: fieldComponent
        CTEncryptedTextField { encrypted: true }
    }

    Component {
        id: boundComponent
        Item {
            property string stored: "first"
            property alias field: field
            CTEncryptedTextField { id: field; text: parent.stored }
        }
    }

    function test_loadedImageIsNoEdit() {
        var field = createTemporaryObject(fieldComponent, testCase)
        compare(field.placeholderText, "encrypted data")
        field.text = "from the image"
        controller.documentAdopted()
        verify(!field.edited)

        field.forceActiveFocus()
        keyClick("x")
        verify(field.edited)
        controller.documentAdopted()
        verify(!field.edited)
    }

    // A text the model sets, as an import's does, and focus passing through
    // are no edits; only typing is.
    function test_onlyTypingIsAnEdit() {
        var holder = createTemporaryObject(boundComponent, testCase)
        var field = holder.field
        holder.stored = "second"
        compare(field.text, "second")
        verify(!field.edited)
        field.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(!field.edited)
        field.forceActiveFocus()
        keyClick("y")
        verify(field.edited)
    }
}
