import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import Orvik 1.0

// The Communication page against the real controller: which widgets an
// image's version shows, and that a hidden widget never blocks a save.
TestCase {
    id: testCase
    name: "CommunicationPage"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    // Reading CT here creates it, and installs its first translation, before any test runs.
    readonly property var controller: CT.model

    Component { id: pageComponent; CommunicationPage { anchors.fill: parent } }

    readonly property var widgetNames: ["managementConsole", "networkShare", "vncRemote"]

    function shownWidgets(page) {
        return widgetNames.map(function (name) {
            var widget = findChild(page, name)
            verify(widget, name)
            return widget.visible
        })
    }

    // Runs first: the controller keeps its image once one is loaded.
    function test_beforeAnImageEveryWidgetShows() {
        verify(!CT.model.hasImage)
        var page = createTemporaryObject(pageComponent, testCase)
        compare(shownWidgets(page), [true, true, true])
    }

    function test_versionGates_data() {
        return [
            { tag: "4.5", version: "4.5", shown: [true, false, false] },
            { tag: "4.6", version: "4.6", shown: [true, true, false] },
            { tag: "4.7", version: "4.7", shown: [true, true, true] },
        ]
    }

    function test_versionGates(data) {
        verify(TestImages.loadVersion(CT.model, data.version))
        var page = createTemporaryObject(pageComponent, testCase)
        compare(shownWidgets(page), data.shown)
    }

    // Sections the version does not know may still stand in the document; the
    // user cannot see their errors, so they must not keep the image from being
    // saved.
    function test_hiddenWidgetsBlockNoSave_data() {
        return [
            { tag: "4.5", version: "4.5", invalid: false },
            { tag: "4.6", version: "4.6", invalid: true },
            { tag: "4.7", version: "4.7", invalid: true },
        ]
    }

    function test_hiddenWidgetsBlockNoSave(data) {
        var sections = "<network_share><path>/reports</path></network_share>"
            + "<vnc_remote><enabled>true</enabled><mode>repeater</mode><port>5500</port></vnc_remote>"
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml(data.version, sections))))
        var page = createTemporaryObject(pageComponent, testCase)
        compare(CT.model.validity.communicationTabInvalid, data.invalid)
        compare(CT.model.validity.canSave, !data.invalid)
    }
}
