import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "UserInterfaceWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; UserInterfaceWidget {} }

    function load(version, sections, configuration) {
        // Every section is a child of "configuration".
        var content = (configuration || "") + (sections || "")
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml(version, content))))
        return createTemporaryObject(widgetComponent, testCase)
    }

    function find(widget, name) {
        var item = Support.findByName(widget, name)
        verify(item, name)
        return item
    }

    SignalSpy { id: warnings; target: CT.model; signalName: "warningMessageRequested" }

    function test_scaling_data() {
        return [{ tag: "4.6 at 125", version: "4.6", scale: 125, index: 1 },
                { tag: "4.10 at 200", version: "4.10", scale: 200, index: 4 },
                { tag: "4.9 at 110", version: "4.9", scale: 110, index: -1 }]
    }

    // A scale none of the entries shows selects nothing and stays as read.
    function test_scaling(data) {
        var widget = load(data.version, "<settings><gui><scale_factor>" + data.scale + "</scale_factor></gui></settings>")
        compare(find(widget, "scaling").currentIndex, data.index)
        compare(CT.model.guiSettings.scaleFactor, data.scale)
    }

    function test_leavingHundredPercentWarnsOnce() {
        var widget = load("4.10")
        var scaling = find(widget, "scaling")
        warnings.clear()
        scaling.activated(2)
        compare(CT.model.guiSettings.scaleFactor, 150)
        compare(warnings.count, 1)
        scaling.activated(3)
        compare(warnings.count, 1)
        scaling.activated(0)
        compare(CT.model.guiSettings.scaleFactor, 100)
        compare(warnings.count, 1)
    }
}
