import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import Kelmora.Style 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The Verification page's layout: the range list fills the height the
// settings leave, and the page keeps a least height below which it scrolls.
TestCase {
    id: testCase
    name: "VerificationPage"
    when: windowShown
    visible: true
    width: 1200
    height: 900

    readonly property var controller: CT.model

    Component { id: pageComponent; VerificationPage {} }

    function find(item, name) {
        var found = Support.findByName(item, name)
        verify(found, name)
        return found
    }

    function bottomOf(item, page) {
        return item.mapToItem(page.contentItem, 0, item.height).y
    }

    function test_listFillsTheRemainingHeight_data() {
        var least = 1.5 * Theme.defaultControlWidth
        return [
            { tag: "tall page", pageHeight: 800, ranges: 1, columnHeight: 800 },
            { tag: "page below the least height", pageHeight: 200, ranges: 1, columnHeight: least },
            { tag: "more rows than fit", pageHeight: 400, ranges: 20, columnHeight: -1 },
        ]
    }

    function test_listFillsTheRemainingHeight(data) {
        verify(TestImages.loadVersion(CT.model, "4.10"))
        for (var i = 0; i < data.ranges; ++i)
            CT.model.skipSectors.addItem()
        var page = createTemporaryObject(pageComponent, testCase, { width: 1100, height: data.pageHeight })
        waitForRendering(page)
        var widget = find(page, "skipSectors")
        var list = find(widget, "ranges")
        verify(list.height >= list.contentHeight)
        if (data.columnHeight > 0) {
            compare(page.contentHeight, data.columnHeight)
            fuzzyCompare(bottomOf(widget, page), data.columnHeight, 0.5)
            verify(list.height > list.contentHeight)
        } else {
            compare(list.height, list.contentHeight)
            verify(page.contentHeight > page.height)
        }
        compare(page.contentHeight > page.height, data.columnHeight !== data.pageHeight)
    }
}
