import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// Formatting after erasure against the real controller.
TestCase {
    id: testCase
    name: "SecurityFormatWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; SecurityFormatWidget {} }

    function test_fileSystemFollowsTheSwitch_data() {
        return [{ tag: "4.3", version: "4.3" }, { tag: "4.10", version: "4.10" }]
    }
    function test_fileSystemFollowsTheSwitch(data) {
        verify(Support.load(TestImages, CT.model, data.version,
                            "<format_disk><enabled>false</enabled><type>ntfs</type></format_disk>"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        var box = Support.findByName(widget, "formatDisk")
        var combo = Support.findByName(widget, "fileSystemType")
        compare(box.checked, false)
        compare(combo.currentIndex, 2)
        compare(combo.enabled, false)

        mouseClick(box)
        compare(CT.model.formatDisk.enabled, true)
        compare(combo.enabled, true)

        combo.activated(1)
        compare(CT.model.formatDisk.fsType, 1)
        CT.model.formatDisk.fsType = 0
        compare(combo.currentIndex, 0)
    }

    function test_languageSwitchKeepsTheChoice() {
        verify(Support.load(TestImages, CT.model, "4.10",
                            "<format_disk><enabled>true</enabled><type>fat32</type></format_disk>"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        var combo = Support.findByName(widget, "fileSystemType")
        CT.locale = "de_DE"
        CT.locale = "en_US"
        compare(combo.currentIndex, 1)
    }
}
