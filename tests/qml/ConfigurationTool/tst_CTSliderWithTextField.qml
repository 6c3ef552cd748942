import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Controls 1.0
import "../WidgetTestSupport.js" as Support

TestCase {
    name: "CTSliderWithTextField"
    when: windowShown
    width: 400
    height: 200

    Component {
        id: sliderComponent
        CTSliderWithTextField { from: 1; to: 100; min: 10; max: 90; value: 50; width: 300 }
    }

    function fieldOf(control) {
        return control.children[1]
    }

    function test_errorHint_data() {
        return [
            { tag: "empty", text: "", optional: false, hint: "This field is required" },
            { tag: "optional empty", text: "", optional: true, hint: "" },
            { tag: "12a", text: "12a", optional: false, hint: "Please enter a valid number" },
            { tag: "007", text: "007", optional: false, hint: "Please enter a valid number" },
            { tag: "outside the slider", text: "150", optional: false, hint: "Please enter a value between 1 and 100" },
            { tag: "inside the slider, outside min and max", text: "95", optional: false, hint: "" },
            { tag: "inside", text: "42", optional: false, hint: "" },
        ]
    }

    function test_errorHint(data) {
        var control = createTemporaryObject(sliderComponent, this, { isOptional: data.optional })
        fieldOf(control).text = data.text
        compare(control.currentText, data.text)
        compare(control.errorHint, data.hint)
        compare(control.erroneous, data.hint !== "")
    }

    TextInput {
        id: elsewhere
    }

    // Return only finishes acceptable input; what the validator refuses is taken over
    // when the field loses the focus.
    function test_finishedInputClampsAndRewrites_data() {
        return [
            { tag: "inside, Return", typed: "42", leave: false, value: 42, text: "42" },
            { tag: "inside, focus lost", typed: "42", leave: true, value: 42, text: "42" },
            { tag: "leading zeros, Return", typed: "042", leave: false, value: 42, text: "42" },
            { tag: "below min, focus lost", typed: "5", leave: true, value: 10, text: "10" },
            { tag: "above max, focus lost", typed: "99", leave: true, value: 90, text: "90" },
        ]
    }

    function test_finishedInputClampsAndRewrites(data) {
        var control = createTemporaryObject(sliderComponent, this)
        var field = fieldOf(control)
        field.forceActiveFocus()
        field.selectAll()
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed[i])
        if (data.leave)
            elsewhere.forceActiveFocus()
        else
            keyClick(Qt.Key_Return)
        compare(control.value, data.value)
        compare(field.text, data.text)
        compare(control.children[0].value, data.value)
    }

    function test_returnLeavesUnacceptableInput() {
        var control = createTemporaryObject(sliderComponent, this)
        var field = fieldOf(control)
        field.forceActiveFocus()
        field.selectAll()
        keyClick("5")
        keyClick(Qt.Key_Return)
        compare(field.text, "5")
        compare(control.value, 50)
    }

    function test_templateWritesTheValue() {
        var control = createTemporaryObject(sliderComponent, this, { template: "%1 min" })
        compare(control.currentText, "50 min")
        compare(control.currentIntValue, 50)
        control.value = 60
        compare(control.currentText, "60 min")
    }

    // A value set from outside the selectable range, as a document may hold
    // one, is no typing: a focus pass leaves it as it is.
    function test_focusPassKeepsAValueFromOutside() {
        var control = createTemporaryObject(sliderComponent, this)
        var field = fieldOf(control)
        control.value = -3
        compare(field.text, "-3")
        field.forceActiveFocus()
        elsewhere.forceActiveFocus()
        compare(control.value, -3)
        compare(field.text, "-3")
    }

    QtObject {
        id: settings
        property int level: 40
    }

    Component {
        id: boundComponent
        CTSliderWithTextField { from: 1; to: 100; width: 300; target: settings; targetProperty: "level" }
    }

    SignalSpy { id: levelWrites; target: settings; signalName: "levelChanged" }

    // The model's value is shown, also after the user moved the slider; only
    // the user's own changes are written.
    function test_boundToAModelValue() {
        settings.level = 40
        levelWrites.clear()
        var control = createTemporaryObject(boundComponent, this)
        var edits = createTemporaryObject(editSpy, this, { target: control })
        compare(control.value, 40)
        compare(control.currentText, "40")
        settings.level = 55
        compare(control.value, 55)
        compare(edits.count, 0)
        levelWrites.clear()

        var field = fieldOf(control)
        field.forceActiveFocus()
        field.selectAll()
        keyClick("7")
        keyClick("0")
        keyClick(Qt.Key_Return)
        compare(settings.level, 70)
        compare(edits.count, 1)
        compare(levelWrites.count, 1)

        control.children[0].forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(settings.level, 71)
        settings.level = 20
        compare(control.value, 20)
        compare(control.children[0].value, 20)
        compare(edits.count, 2)
    }

    // A load announces every value anew, changed or not: the field shows the
    // document's value again and drops a number the user typed and did not finish,
    // which would otherwise stay, red, over the new document.
    function test_announcedValueReplacesUnfinishedTyping() {
        settings.level = 40
        levelWrites.clear()
        var control = createTemporaryObject(boundComponent, this)
        var field = fieldOf(control)
        field.forceActiveFocus()
        field.selectAll()
        keyClick("9")
        keyClick("9")
        keyClick("9")
        compare(field.text, "999")
        verify(control.erroneous)
        settings.levelChanged()
        levelWrites.clear()
        compare(field.text, "40")
        verify(!control.erroneous)
        elsewhere.forceActiveFocus()
        compare(settings.level, 40)
        compare(field.text, "40")
        compare(levelWrites.count, 0)
    }

    function test_focusPassAndNewLimitsWriteNothing() {
        settings.level = 40
        levelWrites.clear()
        var control = createTemporaryObject(boundComponent, this)
        Support.passThrough([fieldOf(control), control.children[0]], elsewhere)
        control.to = 50
        control.from = 10
        compare(levelWrites.count, 0)
        compare(control.value, 40)
    }

    Component {
        id: editSpy
        SignalSpy { signalName: "edited" }
    }
}
