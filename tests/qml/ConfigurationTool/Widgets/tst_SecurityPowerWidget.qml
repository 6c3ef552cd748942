import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The power-saving widget appears on the Security page from version 3.3.0 on;
// its check box is tested with the asset report's.
TestCase {
    id: testCase
    name: "SecurityPowerWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: page; SecurityPage { anchors.fill: parent } }

    function test_shownFromVersion330_data() {
        return [ { tag: "3.2", version: "3.2", shown: false }, { tag: "3.3", version: "3.3", shown: true },
                 { tag: "4.10", version: "4.10", shown: true } ]
    }

    function test_shownFromVersion330(data) {
        verify(TestImages.loadVersion(CT.model, data.version))
        var securityPage = createTemporaryObject(page, testCase)
        var box = Support.findByName(securityPage, "spinDownIdleDisks")
        verify(box)
        compare(box.visible, data.shown)
    }
}
