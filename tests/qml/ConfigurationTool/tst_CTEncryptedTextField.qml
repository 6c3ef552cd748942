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

    Component {
        id: secretComponent
        CTEncryptedTextField { secret: CT.model.mc.username }
    }

    TextInput { id: elsewhere }

    // A document whose console user name is sealed; the field over it.
    function sealedField() {
        var mc = "<mc><username encrypted=\"true\">VXNlckNpcGhlcg==</username></mc>"
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml("4.10", mc))))
        verify(CT.model.mc.username.encrypted)
        return createTemporaryObject(secretComponent, testCase)
    }

    // Empty with a placeholder while the secret is sealed, its text once it
    // is plain.
    function test_showsItsSecret() {
        var field = sealedField()
        compare(field.text, "")
        compare(field.placeholderText, "encrypted data")
        CT.model.mc.username.text = "plain"
        compare(field.text, "plain")
        compare(field.placeholderText, "")
    }

    // Leaving the field, with Return or the focus, keeps the sealed secret;
    // the user's typing replaces it when the edit ends.
    function test_writesOnlyTheUsersTyping() {
        var field = sealedField()
        field.forceActiveFocus()
        keyClick(Qt.Key_Return)
        elsewhere.forceActiveFocus()
        verify(CT.model.mc.username.encrypted)

        field.forceActiveFocus()
        keyClick("n")
        keyClick("e")
        keyClick("w")
        verify(CT.model.mc.username.encrypted)
        elsewhere.forceActiveFocus()
        verify(!CT.model.mc.username.encrypted)
        compare(CT.model.mc.username.text, "new")
    }

    // Typing before a load or an import is no edit of the adopted document.
    function test_adoptedDocumentEndsTheEdit() {
        var field = sealedField()
        field.forceActiveFocus()
        keyClick("x")
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml("4.10",
            "<mc><username encrypted=\"true\">VXNlckNpcGhlcg==</username></mc>"))))
        compare(field.text, "")
        elsewhere.forceActiveFocus()
        verify(CT.model.mc.username.encrypted)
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
