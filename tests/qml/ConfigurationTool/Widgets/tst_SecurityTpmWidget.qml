import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "SecurityTpmWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; SecurityTpmWidget {} }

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

    function test_rows_data() { return Support.versions }

    function test_rows(data) {
        var widget = load(data.version, "<settings><gui><clear_tpm><timeout enabled=\"true\">45</timeout>"
                                        + "<default_focus_on_proceed>true</default_focus_on_proceed></clear_tpm></gui></settings>")
        compare(find(widget, "clearTpm").currentIndex, 0)
        compare(find(widget, "timeoutEnabled").checked, true)
        compare(find(widget, "timeout").value, 45)
        verify(find(widget, "timeout").enabled)
    }

    function test_proceedWarnsAndSkipDoesNot() {
        var widget = load("4.10")
        var clearTpm = find(widget, "clearTpm")
        compare(clearTpm.currentIndex, 1)
        warnings.clear()
        clearTpm.activated(0)
        compare(CT.model.guiSettings.tpmClear.defaultFocusOnProceed, true)
        compare(warnings.count, 1)
        clearTpm.activated(1)
        compare(CT.model.guiSettings.tpmClear.defaultFocusOnProceed, false)
        compare(warnings.count, 1)
    }

    function test_timeoutFieldFollowsTheModel() {
        var widget = load("4.10")
        var timeout = find(widget, "timeout")
        verify(!timeout.enabled)
        mouseClick(find(widget, "timeoutEnabled"))
        verify(timeout.enabled)
        timeout.value = 600
        compare(CT.model.guiSettings.tpmClear.timeout, 600)
        CT.model.guiSettings.tpmClear.timeout = 90000
        compare(CT.model.guiSettings.tpmClear.timeout, 0)
        compare(timeout.value, 0)
    }
}
