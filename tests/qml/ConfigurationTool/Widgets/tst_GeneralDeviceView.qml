import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "GeneralDeviceView"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; GeneralDeviceView {} }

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

    function test_view_data() {
        return [{ tag: "unset", view: "", index: -1 }, { tag: "list", view: "list", index: 0 },
                { tag: "grid", view: "grid", index: 1 }]
    }

    function test_view(data) {
        var widget = load("4.10", data.view ? "<settings><gui><erasure_view>" + data.view + "</erasure_view></gui></settings>" : "")
        compare(find(widget, "deviceView").currentIndex, data.index)
    }

    function test_choosingStoresTheView() {
        var widget = load("4.6")
        find(widget, "deviceView").activated(1)
        compare(CT.model.guiSettings.erasureViewIdx, ImagePreferences.EVS_GRID)
    }
}
