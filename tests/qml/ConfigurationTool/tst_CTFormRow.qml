import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Controls 1.0
import Kelmora.Style 1.0

TestCase {
    id: testCase
    name: "CTFormRow"
    when: windowShown
    visible: true
    width: 800
    height: 200

    Component {
        id: rowComponent
        CTFormRow {
            text: "Label"
            CTComboBox { objectName: "control"; model: ["a"] }
        }
    }

    Component {
        id: fieldRowComponent
        Column {
            property alias row: row
            property alias next: next

            CTFormRow {
                id: row
                text: "Label"
                CTTextField {
                    objectName: "field"
                    erroneous: errorHint !== ""
                    errorHint: "A hint as long as a translated one can be"
                }
            }
            CTFormRow {
                id: next
                text: "Next"
                CTTextField { objectName: "nextField" }
            }
        }
    }

    // The label first, as wide as every form's labels and centred on the
    // control, which follows at one spacing.
    function test_labelThenControl_data() {
        return [{ tag: "plain", indent: 0 }, { tag: "indented", indent: 1 }]
    }

    function test_labelThenControl(data) {
        var row = createTemporaryObject(rowComponent, testCase, { indentLevel: data.indent })
        waitForRendering(row)
        compare(row.children.length, 2)
        var label = row.children[0]
        var control = row.children[1]
        compare(control.objectName, "control")
        compare(label.text, "Label")
        compare(label.width, 1.3 * Theme.defaultControlWidth)
        compare(label.leftPadding, data.indent * Theme.spacingL)
        compare(control.x, label.width + Theme.spacingL)
        compare(label.y + label.height / 2, control.y + control.height / 2)
    }

    Component {
        id: namedComponent
        CTFormRow {
            text: "Label"
            labelAutomationName: "Widget_CTLabel_Name"
            CTTextField { objectName: "control" }
        }
    }

    // "Optional" follows the label's text only where the row says so.
    function test_optionalMark_data() {
        return [{ tag: "required", optional: false }, { tag: "optional", optional: true }]
    }

    function test_optionalMark(data) {
        var row = createTemporaryObject(namedComponent, testCase, data.optional ? { optional: true } : {})
        waitForRendering(row)
        var marks = []
        for (var i = 0; i < row.label.children.length; ++i) {
            if (row.label.children[i].text === "Optional")
                marks.push(row.label.children[i])
        }
        compare(marks.length, 1)
        compare(marks[0].visible, data.optional)
        compare(marks[0].x > row.label.leftPadding + row.label.paintedWidth, true)
        compare(row.children[1].x, row.label.width + Theme.spacingL)
    }

    function test_labelCarriesTheGivenAutomationName() {
        var row = createTemporaryObject(namedComponent, testCase)
        compare(row.label.testAutomationName, "Widget_CTLabel_Name")
        compare(row.label.text, "Label")
    }

    // A field's error hint opens under it, in room the row keeps below its
    // controls: it covers nothing of the next row, and the label stays
    // centred on the field. Without a hint the room goes.
    function test_hintHasRoomUnderTheField() {
        var form = createTemporaryObject(fieldRowComponent, testCase)
        var field = findChild(form.row, "field")
        var hint = findChild(field, "errorToolTip")
        tryVerify(function () { return hint.opened })
        var hintBottom = field.mapToItem(form, 0, hint.y + hint.height).y
        verify(hintBottom <= form.next.y, hintBottom + " > " + form.next.y)
        var label = form.row.label
        compare(label.y + label.height / 2, field.y + field.height / 2)

        field.errorHint = ""
        compare(form.row.bottomPadding, 0)
        compare(form.next.y, form.row.height + form.spacing)
    }
}
