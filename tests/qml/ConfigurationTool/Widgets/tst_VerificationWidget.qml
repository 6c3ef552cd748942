import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// The verification settings group against the real controller.
TestCase {
    id: testCase
    name: "VerificationWidget"
    when: windowShown
    visible: true
    width: 800
    height: 400

    Component { id: widgetComponent; VerificationWidget {} }

    function findByName(item, name) {
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findByName(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function test_showsItsGroupAndTheRowOnlyWithTheSettingsModel() {
        verify(TestImages.loadVersion(CT.model, "4.10"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        verify(widget)
        compare(widget.title, "Verification settings")
        var slider = findByName(widget, "driveSelectPercent")
        verify(slider)
        compare(slider.parent.visible, CT.model.guiSettings !== undefined)
        if (CT.model.guiSettings !== undefined) {
            slider.value = 42
            compare(CT.model.guiSettings.driveSelectPercent, 42)
        }
    }
}
