import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import Orvik 1.0
import "../Widgets/WorkflowImages.js" as Images

TestCase {
    id: testCase
    name: "WorkflowPage"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: pageComponent; WorkflowPage { anchors.fill: parent } }

    function test_widgetsInOrderAndTheConsoleWorkflowOnlyOutsideOfflineMode() {
        verify(Images.load(TestImages, CT.model, "4.5", "workflow",
                           "<workflow offline=\"true\" default=\"false\">wipe</workflow>"))
        var page = createTemporaryObject(pageComponent, testCase)
        var titles = []
        for (var i = 0; i < page.widgets.length; ++i)
            titles.push(page.widgets[i].title)
        compare(titles, ["Workflow options", "External workflow", "Embedded workflow"])
        verify(!page.widgets[1].enabled)
        CT.model.workflow.isOfflineMode = false
        verify(page.widgets[1].enabled)
    }
}
