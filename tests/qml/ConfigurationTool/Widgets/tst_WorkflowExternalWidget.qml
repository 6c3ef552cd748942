import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "WorkflowImages.js" as Images

TestCase {
    id: testCase
    name: "WorkflowExternalWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; WorkflowExternalWidget {} }

    function makeWidget(process, element) {
        verify(Images.load(TestImages, CT.model, "4.5", process, element))
        return createTemporaryObject(widgetComponent, testCase)
    }

    function test_nameIsShownAndWrittenWhenEditingFinishes() {
        var widget = makeWidget("workflow", "<workflow offline=\"false\" default=\"false\">Console flow</workflow>")
        var field = findChild(widget, "workflowName")
        compare(field.text, "Console flow")
        verify(field.enabled)
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        keyClick(Qt.Key_X)
        keyClick(Qt.Key_Return)
        compare(CT.model.workflow.text, "x")
    }

    function test_emptyNameIsRequiredOnlyForAWorkflowProcess_data() {
        return [ { tag: "workflow process", process: "workflow", isDefault: false, invalid: true },
                 { tag: "default workflow", process: "workflow", isDefault: true, invalid: false },
                 { tag: "automatic process", process: "auto", isDefault: false, invalid: false } ]
    }

    function test_emptyNameIsRequiredOnlyForAWorkflowProcess(data) {
        var widget = makeWidget(data.process, "<workflow offline=\"false\" default=\"" + data.isDefault + "\">x</workflow>")
        CT.model.workflow.text = ""
        var field = findChild(widget, "workflowName")
        compare(field.erroneous, data.invalid)
        compare(CT.model.validity.workflowTabInvalid, data.invalid)
        compare(field.enabled, !data.isDefault)
        CT.model.workflow.text = "x"
        verify(!CT.model.validity.workflowTabInvalid)
    }

    function test_defaultCheckBoxWritesTheFlag() {
        var widget = makeWidget("workflow", "<workflow offline=\"false\" default=\"false\">x</workflow>")
        var box = findChild(widget, "loadDefaultWorkflow")
        verify(!box.checked)
        mouseClick(box)
        verify(CT.model.workflow.isDefault)
        verify(!findChild(widget, "workflowName").enabled)
    }
}
