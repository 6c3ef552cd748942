import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The CD-ejection switches against the real controller.
TestCase {
    id: testCase
    name: "CDEjectionWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; CDEjectionWidget {} }

    function init_data() {
        return [{ tag: "4.3", version: "4.3" }, { tag: "4.10", version: "4.10" }]
    }

    function test_showsAndWritesEachMoment_data() { return init_data() }
    function test_showsAndWritesEachMoment(data) {
        verify(Support.load(TestImages, CT.model, data.version,
                            "<cd_eject><after_boot>true</after_boot><after_report>true</after_report></cd_eject>"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        var boxes = ["afterBoot", "afterErasure", "afterReport", "atShutdown"]
        var expected = [true, false, true, false]
        for (var i = 0; i < boxes.length; ++i)
            compare(Support.findByName(widget, boxes[i]).checked, expected[i], boxes[i])

        mouseClick(Support.findByName(widget, "atShutdown"))
        compare(CT.model.cdEject.atShutdown, true)
        mouseClick(Support.findByName(widget, "afterBoot"))
        compare(CT.model.cdEject.afterBoot, false)

        CT.model.cdEject.afterErasure = true
        compare(Support.findByName(widget, "afterErasure").checked, true)
    }
}
