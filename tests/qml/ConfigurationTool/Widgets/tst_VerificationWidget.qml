import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The verification settings group against the real controller.
TestCase {
    id: testCase
    name: "VerificationWidget"
    when: windowShown
    visible: true
    width: 800
    height: 400

    Component { id: widgetComponent; VerificationWidget {} }

    function test_selectDrivesRandomly() {
        verify(TestImages.loadVersion(CT.model, "4.10",
                                      "<settings><gui><drive_selection_percentage>30</drive_selection_percentage></gui></settings>"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        verify(widget)
        compare(widget.title, "Verification settings")
        var slider = Support.findByName(widget, "driveSelectPercent")
        verify(slider.parent.visible)
        compare(slider.value, 30)
        slider.value = 42
        compare(CT.model.guiSettings.driveSelectPercent, 42)
        CT.model.guiSettings.driveSelectPercent = 7
        compare(slider.value, 7)
    }

    // Showing the widget or reloading writes nothing back: the slider's own
    // start value once overwrote the loaded share.
    function test_reloadShowsTheLoadedShare() {
        verify(TestImages.loadVersion(CT.model, "4.10"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        var slider = Support.findByName(widget, "driveSelectPercent")
        compare(slider.value, 5)
        compare(CT.model.guiSettings.driveSelectPercent, 5)
        slider.value = 9
        verify(TestImages.loadVersion(CT.model, "4.10",
                                      "<settings><gui><drive_selection_percentage>64</drive_selection_percentage></gui></settings>"))
        compare(slider.value, 64)
        compare(CT.model.guiSettings.driveSelectPercent, 64)
    }
}
