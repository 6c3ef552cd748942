import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The skipped-sector table against the real controller.
TestCase {
    id: testCase
    name: "VerifSkipSectorWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; VerifSkipSectorWidget { width: 1000 } }

    readonly property string verifierStandards: "<verification_standards type=\"array\" key=\"standard\">"
        + "<standard enabled=\"true\" id=\"read_back\" name=\"R\" selected=\"true\"/></verification_standards>"

    function range(start, end, comment) {
        return "<exclude_verification_range><start_sector>" + start + "</start_sector><end_sector>" + end
            + "</end_sector><comment>" + comment + "</comment></exclude_verification_range>"
    }

    function ranges(items) {
        return "<exclude_verification_ranges type=\"array\" key=\"exclude_verification_range\">" + items
            + "</exclude_verification_ranges>"
    }

    function rowItem(widget, row) {
        var table = Support.findByName(widget, "ranges")
        table.forceLayout()
        return Support.findByName(table.contentItem, "range_" + row)
    }

    function field(widget, row, name) {
        return Support.findByName(rowItem(widget, row), name)
    }

    function load(items) {
        verify(TestImages.loadVersion(CT.model, "4.10", verifierStandards + ranges(items)))
        var widget = createTemporaryObject(widgetComponent, testCase)
        verify(widget)
        return widget
    }

    function typeInto(item, text) {
        item.forceActiveFocus()
        item.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
        keyClick(Qt.Key_Return)
    }

    function test_loadedInvalidRangesAreShownMarkedAndBlockSaving() {
        var widget = load(range(0, 99, "asset") + range(50, 150, "overlaps") + range(-1, 100, "backwards"))
        compare(CT.model.skipSectors.rowCount(), 3)
        compare(CT.model.validity.verificationTabInvalid, true)
        compare(CT.model.validity.canSave, false)
        verify(field(widget, 0, "startSector").erroneous)
        compare(field(widget, 2, "startSector").text, "0")
        compare(field(widget, 2, "startSector").errorHint,
                "Range start must be closer to disk start than the range end")
        compare(field(widget, 2, "endSector").errorHint,
                "Range end must be closer to disk end than the range start")

        Support.findByName(rowItem(widget, 2), "removeRange").clicked()
        Support.findByName(rowItem(widget, 1), "removeRange").clicked()
        compare(CT.model.skipSectors.rowCount(), 1)
        compare(CT.model.validity.verificationTabInvalid, false)
        compare(CT.model.validity.canSave, true)
    }

    function test_typedSectorsKeepTheirDirectionAndOverTheLimitIsShown() {
        var widget = load(range(10, -1, "tail"))
        var end = field(widget, 0, "endSector")
        compare(end.text, "0")
        typeInto(end, "4")
        compare(CT.model.skipSectors.data(CT.model.skipSectors.index(0, 0), 258), -5)
        var start = field(widget, 0, "startSector")
        typeInto(start, "100000000000001")
        compare(start.errorHint, "Please enter a value between 0 and 100000000000000")
        verify(CT.model.validity.verificationTabInvalid)
        typeInto(start, "7")
        compare(start.errorHint, "")
        verify(!CT.model.validity.verificationTabInvalid)
        // Finishing an empty field puts the first sector of its direction.
        typeInto(start, "")
        compare(start.text, "0")
        compare(CT.model.skipSectors.data(CT.model.skipSectors.index(0, 0), 257), 0)
    }

    function test_startDirectionFlipsAndTakesTheEndAlong() {
        var widget = load(range(10, 20, ""))
        var startDirection = field(widget, 0, "startDirection")
        verify(startDirection.visible)
        verify(field(widget, 0, "endDirection").enabled)
        startDirection.clicked()
        var index = CT.model.skipSectors.index(0, 0)
        compare(CT.model.skipSectors.data(index, 257), -11)
        compare(CT.model.skipSectors.data(index, 258), -21)
        verify(!field(widget, 0, "endDirection").enabled)
        compare(field(widget, 0, "startSector").text, "10")
    }

    function test_addedRowsOverlapUntilEditedAndHeadersSort() {
        var widget = load(range(0, 9, "b"))
        Support.findByName(widget, "addRange").clicked()
        compare(CT.model.skipSectors.rowCount(), 2)
        verify(CT.model.validity.verificationTabInvalid)
        compare(field(widget, 1, "startSector").text, "0")
        typeInto(field(widget, 1, "endSector"), "30")
        typeInto(field(widget, 1, "startSector"), "20")
        verify(!CT.model.validity.verificationTabInvalid)
        Support.findByName(widget, "sortStartSector").clicked()
        compare(CT.model.skipSectors.sortedColumn, 0)
        compare(CT.model.skipSectors.isAsc, false)
        compare(field(widget, 0, "startSector").text, "20")
        Support.findByName(widget, "sortStartSector").clicked()
        compare(CT.model.skipSectors.isAsc, true)
        compare(field(widget, 0, "startSector").text, "0")
        typeInto(field(widget, 0, "comment"), "boot")
        compare(CT.model.skipSectors.data(CT.model.skipSectors.index(0, 0), 259), "boot")
    }

    function test_directionButtonsOnlyFromVersion4_6() {
        verify(TestImages.loadVersion(CT.model, "4.5", verifierStandards + ranges(range(1, 2, ""))))
        var widget = createTemporaryObject(widgetComponent, testCase)
        verify(!field(widget, 0, "startDirection").visible)
    }
}
