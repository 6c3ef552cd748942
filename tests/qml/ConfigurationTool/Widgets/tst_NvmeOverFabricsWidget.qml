import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The NVMe over Fabrics table against the real controller: the Process tab's
// validity comes from the model's verdict on every connection, new rows, the
// removal of unusable rows when the connections are switched off, and the page
// following a new row.
TestCase {
    id: testCase
    name: "NvmeOverFabricsWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; NvmeOverFabricsWidget {} }
    Component { id: pageComponent; ProcessPage { width: 1000; height: 360 } }

    function loadConnections(version, enabled, connections) {
        verify(Support.load(TestImages, CT.model, version,
                            Support.devicesConfiguration(Support.nvmeSection(enabled, connections))))
    }

    function cleanup() {
        CT.model.validity.setNvmeOverFabricsTableValid(true)
    }

    // The fault this guards: addresses were judged only by the row delegates,
    // so a connection whose row was never shown passed as valid and was saved.
    function test_anAddressNoRowHasShownMakesTheTabInvalid() {
        loadConnections("4.10", true, [["10.0.0.7", 4420, "rdma"], ["fd00::15", 4420, "tcp"]])
        compare(CT.model.nvmeOverFabrics.hasInvalidField, true)
        createTemporaryObject(widgetComponent, testCase)
        compare(CT.model.validity.processTabInvalid, true)
        compare(CT.model.validity.canSave, false)
    }

    function test_rowsShowTheConnections_data() {
        return [{ tag: "4.10", version: "4.10" }]
    }
    function test_rowsShowTheConnections(data) {
        loadConnections(data.version, true, [["10.0.0.7", 4420, "rdma"], ["target.lab", 4421, "tcp"]])
        var widget = createTemporaryObject(widgetComponent, testCase)
        tryVerify(function () { return Support.findAllByName(widget, "address").length === 2 })
        var addresses = Support.findAllByName(widget, "address").map(function (f) { return f.text }).sort()
        compare(addresses, ["10.0.0.7", "target.lab"])
        var protocols = Support.findAllByName(widget, "protocol").map(function (c) { return c.currentIndex }).sort()
        compare(protocols, [0, 1])
        compare(CT.model.validity.processTabInvalid, false)
    }

    function test_newRowIsRdmaOn4420AndNeedsAnAddress() {
        loadConnections("4.10", true, [])
        var widget = createTemporaryObject(widgetComponent, testCase)
        mouseClick(Support.findByName(widget, "addConnection"))
        var nvme = CT.model.nvmeOverFabrics
        compare(nvme.rowCount(), 1)
        compare(nvme.data(nvme.index(0, 0), 258), 0)
        compare(nvme.data(nvme.index(0, 0), 260), 4420)
        compare(CT.model.validity.processTabInvalid, true)

        tryVerify(function () { return Support.findByName(widget, "address") !== null })
        var address = Support.findByName(widget, "address")
        Support.typeInto(address, "target.lab")
        compare(nvme.data(nvme.index(0, 0), 259), "target.lab")
        compare(CT.model.validity.processTabInvalid, false)

        mouseClick(Support.findByName(widget, "addConnection"))
        tryVerify(function () { return Support.findAllByName(widget, "address").length === 2 })
        var fields = Support.findAllByName(widget, "address")
        Support.typeInto(fields[fields.length - 1], "target.lab")
        // Same address, port and protocol: both rows are repetitions.
        compare(nvme.hasDuplicatePort, true)
        compare(CT.model.validity.processTabInvalid, true)
    }

    // A port is typed as a user types it: cleared first, then digit by digit.
    // The field must show what was typed, and the model hold that port.
    function test_portTypedOverTheOldOneIsTheNewPort() {
        loadConnections("4.10", true, [["10.0.0.7", 4420, "rdma"]])
        var widget = createTemporaryObject(widgetComponent, testCase)
        tryVerify(function () { return Support.findByName(widget, "port") !== null })
        var port = Support.findByName(widget, "port")
        port.forceActiveFocus()
        port.selectAll()
        keyClick(Qt.Key_Backspace)
        compare(port.text, "")
        keyClick(Qt.Key_8)
        keyClick(Qt.Key_0)
        keyClick(Qt.Key_0)
        keyClick(Qt.Key_9)
        compare(port.text, "8009")
        var nvme = CT.model.nvmeOverFabrics
        compare(nvme.data(nvme.index(0, 0), 260), 8009)
    }

    function test_switchingOffRemovesUnusableRows() {
        loadConnections("4.10", true, [["10.0.0.7", 4420, "rdma"], ["fd00::15", 4420, "tcp"],
                                       ["10.0.0.7", 4420, "rdma"], ["10.0.0.8", 4420, "tcp"]])
        createTemporaryObject(widgetComponent, testCase)
        CT.model.nvmeOverFabrics.enabled = false
        compare(CT.model.nvmeOverFabrics.rowCount(), 2)
        compare(CT.model.nvmeOverFabrics.hasInvalidField, false)
        compare(CT.model.validity.processTabInvalid, false)
    }

    // The connections need drives reported one by one, hot-plugging and the
    // wired network; losing any of them drops what could never be used.
    function test_groupFollowsTheDeviceOptions_data() {
        return [{ tag: "report per drive", change: function () { CT.model.report.perDrive = false } },
                { tag: "hotplug", change: function () { CT.model.hotplug.enabled = false } },
                { tag: "wired network", change: function () { CT.model.network.enabled = false } }]
    }
    function test_groupFollowsTheDeviceOptions(data) {
        loadConnections("4.10", true, [["10.0.0.7", 4420, "rdma"], ["fd00::15", 4420, "tcp"]])
        var widget = createTemporaryObject(widgetComponent, testCase)
        verify(widget.enabled)
        compare(CT.model.validity.processTabInvalid, true)
        data.change()
        verify(!widget.enabled)
        compare(CT.model.nvmeOverFabrics.rowCount(), 1)
        compare(CT.model.validity.processTabInvalid, false)
    }

    // Only the user switches the connections off; a load that arrives with them
    // off keeps every connection it brought.
    function test_loadWithConnectionsOffKeepsThem() {
        loadConnections("4.10", true, [["10.0.0.7", 4420, "rdma"]])
        createTemporaryObject(widgetComponent, testCase)
        loadConnections("4.10", false, [["10.0.0.7", 4420, "rdma"], ["bad_host", 4420, "tcp"],
                                        ["10.0.0.7", 4420, "rdma"]])
        compare(CT.model.nvmeOverFabrics.rowCount(), 3)
        compare(CT.model.validity.processTabInvalid, false)
    }

    // An import is no switch of the user's either: repeated and unusable
    // connections it brings with the switch off stay.
    function test_importWithConnectionsOffKeepsThem() {
        loadConnections("4.10", false, [["10.0.0.7", 4420, "rdma"], ["bad_host", 4420, "tcp"],
                                        ["10.0.0.7", 4420, "rdma"]])
        var file = TestImages.folder() + "/connections-off.xml"
        CT.model.exportPreferences(TestImages.fileUrl(file))
        loadConnections("4.10", true, [["10.0.0.7", 4420, "rdma"]])
        createTemporaryObject(widgetComponent, testCase)
        CT.model.importPreferences(TestImages.fileUrl(file))
        TestImages.finishTask(CT.model)
        compare(CT.model.nvmeOverFabrics.enabled, false)
        compare(CT.model.nvmeOverFabrics.rowCount(), 3)
        compare(CT.model.validity.processTabInvalid, false)
    }

    function test_processPageFollowsANewRow() {
        loadConnections("4.10", true, [])
        var page = createTemporaryObject(pageComponent, testCase)
        var add = Support.findByName(page, "addConnection")
        // The table sits below the other widgets: scroll it into view first.
        tryVerify(function () { return page.contentHeight > page.height })
        page.contentY = page.contentHeight - page.height
        var before = page.contentHeight
        for (var i = 0; i < 6; ++i)
            mouseClick(add)
        compare(CT.model.nvmeOverFabrics.rowCount(), 6)
        tryVerify(function () {
            return page.contentHeight > before + 100 && page.contentY === page.contentHeight - page.height
        })
    }

    function test_processPageHidesTheTableBefore410_data() {
        return [{ tag: "4.3", version: "4.3", shown: false }, { tag: "4.10", version: "4.10", shown: true }]
    }
    function test_processPageHidesTheTableBefore410(data) {
        loadConnections(data.version, true, [["bad_host", 4420, "rdma"]])
        var page = createTemporaryObject(pageComponent, testCase)
        compare(Support.findByName(page, "connectionsTable").visible, data.shown)
        // A table that is not shown blocks no save.
        compare(CT.model.validity.processTabInvalid, data.shown)
    }

    // An invalid connection blocks the save only while the table is there to
    // show it.
    function test_goneWidgetBlocksNoSave() {
        loadConnections("4.10", true, [["10.0.0.7", 4420, "rdma"], ["fd00::15", 4420, "tcp"]])
        var widget = createTemporaryObject(widgetComponent, testCase)
        compare(CT.model.validity.processTabInvalid, true)
        widget.destroy()
        tryVerify(function () { return !CT.model.validity.processTabInvalid })
        verify(CT.model.validity.canSave)
    }
}
