import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "SoundWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; SoundWidget {} }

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

    function test_volumeFollowsEveryLoad() {
        var widget = load("4.10", "<settings><gui><sound_level>55</sound_level></gui></settings>")
        var volume = find(widget, "volume")
        compare(volume.value, 55)
        volume.value = 20
        compare(CT.model.guiSettings.soundLevel, 20)
        verify(TestImages.loadVersion(CT.model, "4.10", "<settings><gui><sound_level>80</sound_level></gui></settings>"))
        compare(volume.value, 80)
    }
}
