import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "AccessibilityWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; AccessibilityWidget {} }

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
        var widget = load(data.version, "<settings><gui><accessibility><available>true</available><enabled>true</enabled>"
                                        + "<key_echo>false</key_echo><speaking_rate>40</speaking_rate></accessibility></gui></settings>")
        compare(find(widget, "screenReader").checked, true)
        compare(find(widget, "keyEcho").checked, false)
        compare(find(widget, "speakingRate").value, 40)
        verify(find(widget, "screenReader").visible && find(widget, "speakingRate").visible && find(widget, "keyEcho").visible)
    }

    function test_editsReachTheModel() {
        var widget = load("4.10")
        mouseClick(find(widget, "keyEcho"))
        compare(CT.model.guiSettings.accessibility.keyEchoEnabled, true)
        find(widget, "speakingRate").value = 70
        compare(CT.model.guiSettings.accessibility.speakingRate, 70)
    }
}
