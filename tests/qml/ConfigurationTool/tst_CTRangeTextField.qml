import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Controls 1.0

TestCase {
    name: "CTRangeTextField"
    when: windowShown
    width: 400
    height: 200

    readonly property string required: "This field is required"
    readonly property string invalid: "Please enter a valid number"
    readonly property string range: "Please enter a value between 1 and 65535"

    Component {
        id: fieldComponent
        CTRangeTextField { from: 1; to: 65535 }
    }

    function test_check_data() {
        return [
            { tag: "empty", text: "", optional: false, hint: required, value: undefined },
            { tag: "optional empty", text: "", optional: true, hint: "", value: "" },
            { tag: "12a", text: "12a", optional: false, hint: invalid, value: undefined },
            { tag: "007", text: "007", optional: false, hint: invalid, value: undefined },
            { tag: " 7", text: " 7", optional: false, hint: invalid, value: undefined },
            { tag: "7 ", text: "7 ", optional: false, hint: invalid, value: undefined },
            { tag: "+7", text: "+7", optional: false, hint: invalid, value: undefined },
            { tag: "1e3", text: "1e3", optional: false, hint: invalid, value: undefined },
            { tag: "NaN", text: "NaN", optional: false, hint: invalid, value: undefined },
            { tag: "letters, optional", text: "abc", optional: true, hint: invalid, value: undefined },
            { tag: "0", text: "0", optional: false, hint: range, value: undefined },
            { tag: "-1", text: "-1", optional: false, hint: range, value: undefined },
            { tag: "70000", text: "70000", optional: false, hint: range, value: undefined },
            { tag: "65536", text: "65536", optional: false, hint: range, value: undefined },
            { tag: "65535", text: "65535", optional: false, hint: "", value: 65535 },
            { tag: "1", text: "1", optional: false, hint: "", value: 1 },
            { tag: "7, optional", text: "7", optional: true, hint: "", value: 7 },
        ]
    }

    function test_check(data) {
        var field = createTemporaryObject(fieldComponent, this, { isOptional: data.optional })
        field.text = data.text
        compare(field.errorHint, data.hint)
        compare(field.erroneous, data.hint !== "")
        compare(field.hasValue(), typeof data.value === "number")
        compare(field.getValue(), data.value)
    }

    function test_disabledFieldIsNotErroneous() {
        var field = createTemporaryObject(fieldComponent, this, { enabled: false })
        field.text = "70000"
        compare(field.errorHint, range)
        verify(!field.erroneous)
    }

    function test_boundsFollowTheField() {
        var field = createTemporaryObject(fieldComponent, this, { from: 1000, to: 2000000 })
        field.text = "999"
        compare(field.errorHint, "Please enter a value between 1000 and 2000000")
    }

    function test_typingIsLimitedToDigits() {
        var field = createTemporaryObject(fieldComponent, this)
        field.forceActiveFocus()
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_2)
        compare(field.text, "12")
        compare(field.getValue(), 12)
    }
}
