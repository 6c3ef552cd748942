import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "ProcessPage"
    when: windowShown
    // Shown, so that a widget's visible tells whether its page shows it.
    visible: true
    width: 1200
    height: 800

    Component { id: pageComponent; ProcessPage { anchors.fill: parent } }

    function test_processWidgets_data() { return Support.versions }

    function test_processWidgets(data) {
        verify(TestImages.loadVersion(CT.model, data.version))
        var page = createTemporaryObject(pageComponent, testCase)
        var column = page.contentItem.children[0]
        compare(column.children[0].title, "Process options")
        compare(column.children[1].title, "Show more")
        verify(column.children[0].visible && column.children[1].visible)
    }
}
