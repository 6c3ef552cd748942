import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "GlobalNetworkSettingsWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; GlobalNetworkSettingsWidget {} }

    // A manual process reporting per drive, so that the external device
    // service stays on.
    readonly property string networks: "<processes type=\"array\" key=\"process\"><process selected=\"true\">manual"
        + "</process></processes>"
        + "<network><enabled>true</enabled><sshd>true</sshd></network>"
        + "<wireless><enabled>true</enabled><ssid encrypted=\"false\">lab</ssid></wireless>"
        + "<raid><enable_passthrough>true</enable_passthrough></raid><report><per_drive>true</per_drive></report>"
        + "<external_device_service><enabled>true</enabled></external_device_service>"

    function load(sections) {
        verify(TestImages.loadVersion(CT.model, "4.10", sections))
        return createTemporaryObject(widgetComponent, testCase)
    }

    function find(widget, name) {
        var item = Support.findByName(widget, name)
        verify(item, name)
        return item
    }

    function test_disablingTheNetworkSwitchesOffEveryNetworkService() {
        var widget = load(networks)
        var disable = find(widget, "disableNetwork")
        compare(disable.checked, false)
        compare(find(widget, "sshd").enabled, true)
        compare(CT.model.externalDeviceService.enabled, true)
        mouseClick(disable)
        compare(CT.model.network.enabled, false)
        compare(CT.model.network.sshd, false)
        compare(CT.model.wireless.enabled, false)
        compare(CT.model.externalDeviceService.enabled, false)
        compare(disable.checked, true)
        compare(find(widget, "sshd").enabled, false)
    }

    function test_enablingTheNetworkAgainTurnsTheWiredOneOn() {
        var widget = load("")
        var disable = find(widget, "disableNetwork")
        compare(disable.checked, true)
        mouseClick(disable)
        compare(CT.model.network.enabled, true)
        compare(CT.model.wireless.enabled, false)
        compare(disable.checked, false)
    }

    function test_sshFollowsTheModel() {
        var widget = load(networks)
        var sshd = find(widget, "sshd")
        compare(sshd.checked, true)
        mouseClick(sshd)
        compare(CT.model.network.sshd, false)
        CT.model.network.sshd = true
        compare(sshd.checked, true)
    }

    function test_reportNetworkInformation_data() {
        return [{ tag: "on", stored: true }, { tag: "off", stored: false }]
    }

    function test_reportNetworkInformation(data) {
        var widget = load("<report><network_info>" + data.stored + "</network_info></report>")
        var box = find(widget, "networkInfo")
        verify(box.visible)
        compare(box.checked, data.stored)
        mouseClick(box)
        compare(CT.model.report.networkInfo, !data.stored)
        CT.model.report.networkInfo = data.stored
        compare(box.checked, data.stored)
    }
}
