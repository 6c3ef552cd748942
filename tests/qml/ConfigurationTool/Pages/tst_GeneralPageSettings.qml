import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// Which user-interface widgets the General page shows for each document.
TestCase {
    id: testCase
    name: "GeneralPageSettings"
    when: windowShown
    // Shown, so that a widget's visible tells whether its page shows it.
    visible: true
    width: 1200
    height: 800

    Component { id: pageComponent; GeneralPage { anchors.fill: parent } }

    function shown(page, title) {
        var column = page.contentItem.children[0]
        for (var i = 0; i < column.children.length; ++i) {
            if (column.children[i].title === title)
                return column.children[i].visible
        }
        fail("no widget " + title)
    }

    function test_widgetsByVersion_data() {
        return [
            { tag: "4.0", version: "4.0", available: true, ui: false, sound: false, view: false, access: false },
            { tag: "4.6", version: "4.6", available: true, ui: true, sound: false, view: true, access: false },
            { tag: "4.9", version: "4.9", available: true, ui: true, sound: false, view: true, access: true },
            { tag: "4.9 unavailable", version: "4.9", available: false, ui: true, sound: false, view: true, access: false },
            { tag: "4.10", version: "4.10", available: true, ui: true, sound: true, view: true, access: true },
        ]
    }

    function test_widgetsByVersion(data) {
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml(
            data.version, data.available ? Support.availableAccessibility : ""))))
        var page = createTemporaryObject(pageComponent, testCase)
        compare(shown(page, "Screensaver settings"), true)
        compare(shown(page, "User interface settings"), data.ui)
        compare(shown(page, "Sound settings"), data.sound)
        compare(shown(page, "Device view"), data.view)
        compare(shown(page, "Accessibility"), data.access)
    }
}
