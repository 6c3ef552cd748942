import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Panels 1.0
import Orvik 1.0

TestCase {
    id: testCase
    name: "PagesPanel"
    when: windowShown
    visible: true
    width: 1024
    height: 600

    // Reading CT here creates it, and installs its first translation, before any test runs.
    readonly property var controller: CT.model

    Component {
        id: panelComponent
        PagesPanel { width: testCase.width; height: testCase.height }
    }

    readonly property int workflowPage: 3
    readonly property int customFieldsPage: 8
    readonly property int debugPage: 12

    function shownPages(panel) {
        var shown = []
        for (var i = 0; i < panel.children.length; ++i) {
            if (panel.children[i].pageIndex !== undefined && panel.children[i].visible)
                shown.push(panel.children[i].pageIndex)
        }
        return shown
    }

    function pageAt(panel, index) {
        for (var i = 0; i < panel.children.length; ++i) {
            if (panel.children[i].pageIndex === index)
                return panel.children[i].item
        }
        return null
    }

    function test_onlyTheCurrentPageShows_data() {
        var rows = []
        for (var index = 1; index <= 12; ++index)
            rows.push({ tag: "page " + index, index: index, shown: index === debugPage ? [] : [index] })
        return rows
    }

    function test_onlyTheCurrentPageShows(data) {
        verify(!CT.debug)
        var panel = createTemporaryObject(panelComponent, testCase, { currentIndex: data.index })
        compare(shownPages(panel), data.shown)
    }

    // Only the page shown is built with the panel; the others follow in the
    // background, and one asked for before its turn is finished at once.
    function test_hiddenPagesAreBuiltInTheBackground() {
        var panel = createTemporaryObject(panelComponent, testCase, { currentIndex: 1 })
        verify(pageAt(panel, 1) !== null)
        for (var index = 2; index <= 12; ++index) {
            var page = index
            tryVerify(function () { return pageAt(panel, page) !== null }, 10000, "page " + page + " is built")
        }
    }

    function test_pageShownBeforeItsTurnIsFinishedAtOnce_data() {
        var rows = []
        for (var index = 2; index <= 11; ++index)
            rows.push({ tag: "page " + index, index: index })
        return rows
    }

    function test_pageShownBeforeItsTurnIsFinishedAtOnce(data) {
        var panel = createTemporaryObject(panelComponent, testCase, { currentIndex: 1 })
        panel.currentIndex = data.index
        verify(pageAt(panel, data.index) !== null)
    }

    // Without an image the widgets take no input, except the workflow page's.
    function test_pagesWaitForAnImage_data() {
        var rows = []
        for (var index = 1; index <= 12; ++index) {
            if (index !== customFieldsPage)
                rows.push({ tag: "page " + index, index: index, enabled: index === workflowPage })
        }
        return rows
    }

    function test_pagesWaitForAnImage(data) {
        verify(!CT.model.hasImage)
        var panel = createTemporaryObject(panelComponent, testCase)
        tryVerify(function () { return pageAt(panel, data.index) !== null }, 10000)
        var widgets = pageAt(panel, data.index).contentItem.children[0]
        compare(widgets.enabled, data.enabled)
    }

    function test_loadScrollsEveryPageToItsTop() {
        var panel = createTemporaryObject(panelComponent, testCase, { height: 100 })
        var general = pageAt(panel, 1)
        tryVerify(function () { return general.contentHeight > general.height })
        general.contentY = general.contentHeight - general.height
        CT.model.imageLoaded()
        compare(general.contentY, 0)
    }
}
