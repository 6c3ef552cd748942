import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "ProcessShowMoreWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; ProcessShowMoreWidget {} }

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

    function test_rows_data() {
        var rows = Support.versions.map(function (row) { return { tag: row.tag, version: row.version, verifier: false } })
        rows.push({ tag: "4.10 verification product", version: "4.10", verifier: true })
        return rows
    }

    function test_rows(data) {
        var widget = load(data.version, "<settings><gui><show_partitions>true</show_partitions></gui></settings>",
                          data.verifier ? Support.verificationStandards : "")
        compare(find(widget, "showPartitions").visible, !data.verifier)
        compare(find(widget, "showPartitions").checked, true)
        verify(find(widget, "showRemovableDevices").visible)
        mouseClick(find(widget, "showRemovableDevices"))
        compare(CT.model.guiSettings.showRemovableDevices, true)
    }
}
