import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Dialogs 1.0

TestCase {
    id: testCase
    name: "Dialogs"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: duplicateComponent
        CTDuplicateFilePopup { workflowName: "wipe" }
    }

    Component {
        id: keyLabelComponent
        CTCustomKeyLabelInputPopup {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function openPopup(component) {
        var popup = createTemporaryObject(component, testCase)
        popup.open()
        tryCompare(popup, "opened", true)
        return popup
    }

    function typeText(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function test_escapeClosesTheDuplicatePopupWithoutReplacing() {
        var popup = openPopup(duplicateComponent)
        var replaced = spy(popup, "replaceClicked")
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "visible", false)
        compare(replaced.count, 0)
    }

    function test_duplicatePopupButtons_data() {
        return [
            { tag: "cancel", button: "cancelButton", signalName: "cancelClicked" },
            { tag: "replace", button: "replaceButton", signalName: "replaceClicked" },
        ]
    }

    function test_duplicatePopupButtons(data) {
        var popup = openPopup(duplicateComponent)
        var clicked = spy(popup, data.signalName)
        mouseClick(findChild(popup.contentItem, data.button))
        compare(clicked.count, 1)
    }

    function test_keyLabelFieldStartsEmptyOnEveryOpening() {
        var popup = openPopup(keyLabelComponent)
        var field = findChild(popup.contentItem, "labelField")
        tryVerify(function () { return field.activeFocus })
        typeText("draft")
        compare(field.text, "draft")
        mouseClick(findChild(popup.contentItem, "cancelButton"))
        popup.close()
        tryCompare(popup, "visible", false)

        popup.open()
        tryCompare(popup, "opened", true)
        compare(field.text, "")
        tryVerify(function () { return field.activeFocus })
    }

    function test_keyLabelRefusesFileNameCharacters_data() {
        return ["\\", "/", ":", "*", "?", "\"", "<", ">", "|", "&"].map(function (character) {
            return { tag: character, character: character }
        })
    }

    function test_keyLabelRefusesFileNameCharacters(data) {
        var popup = openPopup(keyLabelComponent)
        var field = findChild(popup.contentItem, "labelField")
        tryVerify(function () { return field.activeFocus })
        typeText("key" + data.character + "1")
        compare(field.text, "key1")
    }

    function test_okAcceptsTheLabel() {
        var popup = openPopup(keyLabelComponent)
        var field = findChild(popup.contentItem, "labelField")
        var accepted = spy(popup, "accepted")
        tryVerify(function () { return field.activeFocus })
        typeText("Signing key 1")
        mouseClick(findChild(popup.contentItem, "okButton"))
        compare(accepted.count, 1)
        compare(accepted.signalArguments[0][0], "Signing key 1")
    }

    function test_keyLabelIsAtMost255Characters() {
        var popup = openPopup(keyLabelComponent)
        var field = findChild(popup.contentItem, "labelField")
        field.insert(0, "k".repeat(300))
        compare(field.text.length, 255)
    }
}
