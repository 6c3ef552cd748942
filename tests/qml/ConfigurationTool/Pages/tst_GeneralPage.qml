import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import Orvik 1.0

// The General page against the real controller and images made with xorriso.
TestCase {
    id: testCase
    name: "GeneralPage"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: pageComponent; GeneralPage { anchors.fill: parent } }

    function test_loadedImageShowsItsVersion() {
        verify(TestImages.loadVersion(CT.model, "4.10"))
        var page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        compare(CT.model.hasImage, true)
        compare(CT.model.version.versionStr, "4.10")
        verify(CT.model.version.greaterThanOrEqual("4.6.0"))
    }
}
