import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "ScreensaverWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; ScreensaverWidget {} }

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

    function test_rows_data() { return Support.versions }

    function test_rows(data) {
        var widget = load(data.version, "<settings><gui><screensaver locked=\"false\"><timeout>300</timeout>"
                                        + "<show_exceptions>true</show_exceptions></screensaver></gui></settings>")
        compare(find(widget, "enable").checked, true)
        compare(find(widget, "timeout").text, "300")
        verify(find(widget, "timeout").enabled)
        compare(find(widget, "showExceptions").checked, true)
    }

    function test_enableSetsThirtyAndClearingSetsZero() {
        var widget = load("4.10")
        var enable = find(widget, "enable")
        var timeout = find(widget, "timeout")
        compare(enable.checked, false)
        verify(!timeout.enabled)
        mouseClick(enable)
        compare(CT.model.guiSettings.screensaver.timeout, 30)
        compare(timeout.text, "30")
        mouseClick(enable)
        compare(CT.model.guiSettings.screensaver.timeout, 0)
    }

    // The model clamps and answers with the stored time, which the field shows.
    function test_leavingTheFieldWritesItsTime() {
        var widget = load("4.10", "<settings><gui><screensaver><timeout>300</timeout></screensaver></gui></settings>")
        var timeout = find(widget, "timeout")
        timeout.forceActiveFocus()
        timeout.selectAll()
        keyClick(Qt.Key_3)
        find(widget, "showExceptions").forceActiveFocus()
        compare(CT.model.guiSettings.screensaver.timeout, 5)
        compare(timeout.text, "5")
    }
}
