import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Controls 1.0

TestCase {
    id: testCase
    name: "CTComboBox"
    when: windowShown
    visible: true
    width: 400
    height: 300

    QtObject {
        id: owner
        property int chosen: 2
        property var texts: ["one", "two", "three"]
        property int writes: 0
    }

    Component {
        id: comboComponent
        CTComboBox {
            model: owner.texts
            selectedIndex: owner.chosen
            onActivated: {
                owner.chosen = index
                ++owner.writes
            }
        }
    }

    function init() {
        owner.chosen = 2
        owner.texts = ["one", "two", "three"]
        owner.writes = 0
    }

    // Texts rebuilt in a new language replace the model; the box keeps showing
    // the owner's entry and writes nothing.
    function test_replacedModelKeepsTheBoundIndex_data() {
        return [{ tag: "same length", texts: ["eins", "zwei", "drei"], shown: "drei" },
                { tag: "longer", texts: ["uno", "dos", "tres", "cuatro"], shown: "tres" }]
    }

    function test_replacedModelKeepsTheBoundIndex(data) {
        var combo = createTemporaryObject(comboComponent, testCase)
        compare(combo.currentIndex, 2)
        owner.texts = data.texts
        compare(combo.currentIndex, 2)
        compare(combo.displayText, data.shown)
        compare(owner.writes, 0)
        compare(owner.chosen, 2)
    }

    function test_followsTheOwnerAfterAChoice() {
        var combo = createTemporaryObject(comboComponent, testCase)
        combo.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(owner.chosen, 1)
        compare(owner.writes, 1)
        owner.chosen = 0
        compare(combo.currentIndex, 0)
        owner.texts = ["a", "b", "c"]
        compare(combo.currentIndex, 0)
        owner.chosen = 2
        compare(combo.currentIndex, 2)
    }

    // The owner may refuse a choice: its index stays, announced again or not,
    // and the box shows it again.
    QtObject {
        id: refusingOwner
        property int chosen: 2
        property bool announces: false
        property int asked: 0
    }

    Component {
        id: refusingComponent
        CTComboBox {
            model: ["one", "two", "three"]
            selectedIndex: refusingOwner.chosen
            onActivated: {
                ++refusingOwner.asked
                if (refusingOwner.announces)
                    refusingOwner.chosenChanged()
            }
        }
    }

    function test_refusedChoiceShowsTheOwnersIndex_data() {
        return [{ tag: "announced again", announces: true }, { tag: "not announced", announces: false }]
    }

    function test_refusedChoiceShowsTheOwnersIndex(data) {
        refusingOwner.chosen = 2
        refusingOwner.asked = 0
        refusingOwner.announces = data.announces
        var combo = createTemporaryObject(refusingComponent, testCase)
        combo.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(refusingOwner.asked, 1)
        compare(combo.currentIndex, 2)
        compare(combo.displayText, "three")
        refusingOwner.chosen = 0
        compare(combo.currentIndex, 0)
    }

    TextInput { id: elsewhere }

    function test_focusPassWritesNothing() {
        var combo = createTemporaryObject(comboComponent, testCase)
        combo.forceActiveFocus()
        elsewhere.forceActiveFocus()
        compare(owner.writes, 0)
        compare(owner.chosen, 2)
    }

    Component {
        id: unboundComponent
        CTComboBox { model: ["On"] }
    }

    function test_unboundBoxShowsItsFirstEntry() {
        var combo = createTemporaryObject(unboundComponent, testCase)
        compare(combo.currentIndex, 0)
        compare(combo.displayText, "On")
    }
}
