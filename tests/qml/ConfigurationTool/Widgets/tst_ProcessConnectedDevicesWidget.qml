import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The connected-devices options against the real controller: the rows each
// version shows, the hot-plug time-out, and the external device service's two
// ports, which must differ.
TestCase {
    id: testCase
    name: "ProcessConnectedDevicesWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; ProcessConnectedDevicesWidget {} }

    function loadDevices(version, ports) {
        verify(Support.load(TestImages, CT.model, version, Support.devicesConfiguration(
            "<external_device_service><enabled>true</enabled>" + ports + "</external_device_service>")))
        return createTemporaryObject(widgetComponent, testCase)
    }

    function cleanup() {
        // Each test starts from a valid tab whatever the previous one left.
        CT.model.validity.setChromebookHttpPortValid(true)
        CT.model.validity.setChromebookHttpsPortValid(true)
        CT.model.validity.setHotplugTimeoutValid(true)
    }

    function test_rowsShownByVersion_data() {
        return [{ tag: "4.3", version: "4.3", https: false, nvme: false },
                { tag: "4.10", version: "4.10", https: true, nvme: true }]
    }
    function test_rowsShownByVersion(data) {
        var widget = loadDevices(data.version, "<port>8080</port><https_port>8443</https_port>")
        compare(Support.findByName(widget, "hotplug").checked, true)
        compare(Support.findByName(widget, "chromebookSupport").visible, true)
        compare(Support.findByName(widget, "chromebookSupport").checked, true)
        compare(Support.findByName(widget, "httpPort").text, "8080")
        compare(Support.findByName(widget, "httpsPort").visible, data.https)
        compare(Support.findByName(widget, "nvmeOverFabricsSupport").visible, data.nvme)
        compare(CT.model.validity.processTabInvalid, false)
    }

    function test_timeoutIsWrittenOnFocusChangeAndSnapsBackWhenOutOfRange() {
        var widget = loadDevices("4.10", "")
        var timeout = Support.findByName(widget, "hotplugTimeout")
        var hotplug = Support.findByName(widget, "hotplug")
        compare(timeout.text, "60")

        timeout.forceActiveFocus()
        Support.typeInto(timeout, "120")
        hotplug.forceActiveFocus()
        compare(CT.model.hotplug.timeout, 120)

        timeout.forceActiveFocus()
        Support.typeInto(timeout, "10")
        compare(timeout.errorHint, "Please enter a value between 30 and 86400")
        hotplug.forceActiveFocus()
        compare(CT.model.hotplug.timeout, 120)
        compare(timeout.text, "120")
    }

    // An image may hold a time-out out of range: the red field, the Process
    // tab's mark and the save agree, until the field is mended or switched off.
    function test_loadedOutOfRangeTimeoutMarksTheTabAndBlocksTheSave() {
        verify(Support.load(TestImages, CT.model, "4.10",
                            Support.devicesConfiguration().replace("<timeout>60</timeout>", "<timeout>10</timeout>")))
        var widget = createTemporaryObject(widgetComponent, testCase)
        var timeout = Support.findByName(widget, "hotplugTimeout")
        var hotplug = Support.findByName(widget, "hotplug")
        compare(timeout.text, "10")
        compare(timeout.erroneous, true)
        compare(CT.model.validity.processTabInvalid, true)
        compare(CT.model.validity.canSave, false)

        mouseClick(hotplug)
        compare(timeout.enabled, false)
        compare(CT.model.validity.processTabInvalid, false)
        compare(CT.model.validity.canSave, true)
        mouseClick(hotplug)
        compare(CT.model.validity.processTabInvalid, true)

        timeout.forceActiveFocus()
        Support.typeInto(timeout, "45")
        hotplug.forceActiveFocus()
        compare(CT.model.hotplug.timeout, 45)
        compare(timeout.erroneous, false)
        compare(CT.model.validity.processTabInvalid, false)
        compare(CT.model.validity.canSave, true)
    }

    // Equal ports used to be accepted and saved: the service cannot listen
    // twice on one port.
    function test_equalPortsAreRefusedAndMakeTheProcessTabInvalid_data() {
        return [{ tag: "4.3", version: "4.3", refused: false }, { tag: "4.10", version: "4.10", refused: true }]
    }
    function test_equalPortsAreRefusedAndMakeTheProcessTabInvalid(data) {
        var widget = loadDevices(data.version, "<port>8443</port><https_port>8443</https_port>")
        var http = Support.findByName(widget, "httpPort")
        var https = Support.findByName(widget, "httpsPort")
        // Before 4.7.0 the HTTPS port is neither shown nor written.
        compare(http.errorHint, data.refused ? "Please use unique values" : "")
        compare(CT.model.validity.processTabInvalid, data.refused)
        compare(CT.model.validity.canSave, !data.refused)
        if (!data.refused)
            return
        compare(https.errorHint, "Please use unique values")
        compare(http.erroneous, true)
        compare(https.erroneous, true)

        Support.typeInto(http, "8080")
        compare(http.errorHint, "")
        compare(https.errorHint, "")
        compare(CT.model.validity.processTabInvalid, false)

        Support.typeInto(https, "8080")
        compare(CT.model.validity.processTabInvalid, true)
        // A service that is off listens on nothing.
        mouseClick(Support.findByName(widget, "chromebookSupport"))
        compare(CT.model.externalDeviceService.enabled, false)
        compare(CT.model.validity.processTabInvalid, false)
    }

    function test_portsAreClampedOnFocusChange() {
        var widget = loadDevices("4.10", "<port>8080</port><https_port>8443</https_port>")
        var http = Support.findByName(widget, "httpPort")
        var hotplug = Support.findByName(widget, "hotplug")
        http.forceActiveFocus()
        Support.typeInto(http, "70000")
        hotplug.forceActiveFocus()
        compare(CT.model.externalDeviceService.port, 8080)
        compare(http.text, "8080")
        http.forceActiveFocus()
        Support.typeInto(http, "9090")
        hotplug.forceActiveFocus()
        compare(CT.model.externalDeviceService.port, 9090)
    }

    function perDriveDocument(process, console, passthrough, networks) {
        return "<processes type=\"array\" key=\"process\"><process selected=\"true\">" + process + "</process></processes>"
            + "<settings><gui><erasure_console>" + console + "</erasure_console></gui></settings>"
            + "<raid><enable_passthrough>" + passthrough + "</enable_passthrough></raid>"
            + (networks || "<network><enabled>true</enabled></network>")
    }

    // A report per drive needs controllers that pass their drives through and a
    // process that handles drives one by one.
    function test_perDriveEnabled_data() {
        return [{ tag: "manual, local", process: "manual", console: "local", passthrough: true, enabled: true },
                { tag: "workflow, local", process: "workflow", console: "local", passthrough: true, enabled: true },
                { tag: "workflow, mc", process: "workflow", console: "mc", passthrough: true, enabled: true },
                { tag: "manual, mc", process: "manual", console: "mc", passthrough: true, enabled: false },
                { tag: "auto, local", process: "auto", console: "local", passthrough: true, enabled: false },
                { tag: "semi, local", process: "semi", console: "local", passthrough: true, enabled: false },
                { tag: "manual, no passthrough", process: "manual", console: "local", passthrough: false, enabled: false }]
    }

    function test_perDriveEnabled(data) {
        verify(Support.load(TestImages, CT.model, "4.10", perDriveDocument(data.process, data.console, data.passthrough)))
        var widget = createTemporaryObject(widgetComponent, testCase)
        compare(Support.findByName(widget, "perDrive").enabled, data.enabled)
    }

    function test_perDriveWritesTheReportAndEnablesTheDeviceRows() {
        verify(Support.load(TestImages, CT.model, "4.10", perDriveDocument("manual", "local", true)))
        var widget = createTemporaryObject(widgetComponent, testCase)
        var perDrive = Support.findByName(widget, "perDrive")
        var hotplug = Support.findByName(widget, "hotplug")
        var chromebook = Support.findByName(widget, "chromebookSupport")
        compare(perDrive.checked, false)
        verify(!hotplug.enabled)
        verify(!chromebook.enabled)
        mouseClick(perDrive)
        compare(CT.model.report.perDrive, true)
        verify(hotplug.enabled)
        verify(chromebook.enabled)
        CT.model.report.perDrive = false
        compare(perDrive.checked, false)
        verify(!hotplug.enabled)
    }

    // The external device service needs a network of either kind; NVMe over
    // Fabrics needs the wired one.
    function test_networkRows_data() {
        return [{ tag: "wired", networks: "<network><enabled>true</enabled></network>", chromebook: true, nvme: true },
                { tag: "wireless", networks: "<network><enabled>false</enabled></network><wireless><enabled>true</enabled>"
                                             + "<ssid encrypted=\"false\">lab</ssid></wireless>", chromebook: true, nvme: false },
                { tag: "none", networks: "<network><enabled>false</enabled></network>", chromebook: false, nvme: false }]
    }

    function test_networkRows(data) {
        verify(Support.load(TestImages, CT.model, "4.10", perDriveDocument("manual", "local", true, data.networks)
                            + "<report><per_drive>true</per_drive></report><hotplug><enabled>true</enabled></hotplug>"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        compare(CT.model.report.perDrive, true)
        compare(Support.findByName(widget, "chromebookSupport").enabled, data.chromebook)
        compare(Support.findByName(widget, "nvmeOverFabricsSupport").enabled, data.nvme)
    }
}
