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

    function test_loadedImageIsNoEdit() {
        var field = createTemporaryObject(fieldComponent, testCase)
        compare(field.placeholderText, "encrypted data")
        field.text = "from the image"
        controller.imageLoaded()
        verify(!field.edited)

        field.forceActiveFocus()
        keyClick("x")
        verify(field.edited)
    }
}
