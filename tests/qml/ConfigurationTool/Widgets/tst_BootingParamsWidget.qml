import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The boot menu widget against the real controller and an image made with
// xorriso, whose menu has the entries auto, safe and custom, custom by default.
TestCase {
    id: testCase
    name: "BootingParamsWidget"
    when: windowShown
    width: 1200
    height: 800

    Component { id: widgetComponent; BootingParamsWidget {} }
    Component { id: pageComponent; OSPage { width: 800; height: 500 } }

    function init() {
        verify(TestImages.loadVersion(CT.model, "4.5"))
        CT.model.bootingParams.selectedModeId = CT.model.bootingParams.customModeId
    }

    function control(name) {
        var widget = createTemporaryObject(widgetComponent, testCase)
        verify(widget)
        var found = Support.findByName(widget, name)
        verify(found, name)
        return found
    }

    function test_labelsCarryTheirNames() {
        compare(control("BootingParamsWidget_CTLabel_PresetLabel").text, "Preset")
        compare(control("BootingParamsWidget_CTLabel_CommandLineLabel").text, "Command line")
    }

    function test_presetsAreTheImagesEntries() {
        var modes = control("BootingParamsWidget_CTComboBox_BootingParamsModes")
        compare(modes.count, 3)
        compare(modes.textAt(0), "Erase (automatic)")
        compare(modes.textAt(1), "Safe mode")
        compare(modes.textAt(2), "Custom")
        compare(modes.currentIndex, 2)
    }

    function test_commandLineIsEditableOnlyForTheCustomEntry() {
        var widget = createTemporaryObject(widgetComponent, testCase)
        var modes = Support.findByName(widget, "BootingParamsWidget_CTComboBox_BootingParamsModes")
        var field = Support.findByName(widget, "BootingParamsWidget_CTTextField_BootingParamsCustomCommandLineTextField")
        verify(field.enabled)
        compare(field.text, CT.model.bootingParams.customCommandLine)

        // Chosen as a user does, which keeps the box bound to the model.
        modes.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(CT.model.bootingParams.selectedModeId, 1)
        compare(modes.currentIndex, 1)
        verify(!field.enabled)

        CT.model.bootingParams.selectedModeId = 2
        compare(modes.currentIndex, 2)
        verify(field.enabled)
    }

    function test_editedCommandLineReachesTheModel() {
        var field = control("BootingParamsWidget_CTTextField_BootingParamsCustomCommandLineTextField")
        compare(field.maximumLength, CT.model.bootingParams.maxCustomCommandLineLength)
        verify(field.maximumLength > field.text.length)
        field.forceActiveFocus()
        field.selectAll()
        var typed = "quiet nomodeset"
        for (var i = 0; i < typed.length; ++i)
            keyClick(typed[i])
        keyClick(Qt.Key_Return)
        compare(CT.model.bootingParams.customCommandLine, "quiet memtest=00 nomodeset")
        compare(field.text, "quiet memtest=00 nomodeset")
        compare(CT.model.bootingParams.memtest, 0)
    }

    // A long command line widens its field while it is edited, but never past
    // the page's edge, where its end would be out of sight.
    function test_widenedFieldStaysWithinThePage() {
        var words = []
        for (var i = 0; i < 40; ++i)
            words.push("option" + i + "=value" + i)
        CT.model.bootingParams.customCommandLine = words.join(" ")
        var page = createTemporaryObject(pageComponent, testCase)
        var field = Support.findByName(page, "BootingParamsWidget_CTTextField_BootingParamsCustomCommandLineTextField")
        var modes = Support.findByName(page, "BootingParamsWidget_CTComboBox_BootingParamsModes")
        verify(field.contentWidth > page.width)
        field.forceActiveFocus()
        verify(field.width > modes.width)
        verify(field.mapToItem(page, field.width, 0).x <= page.width,
               "the field ends at " + field.mapToItem(page, field.width, 0).x + " of " + page.width)
        modes.forceActiveFocus()
        compare(field.width, modes.width)
    }
}
