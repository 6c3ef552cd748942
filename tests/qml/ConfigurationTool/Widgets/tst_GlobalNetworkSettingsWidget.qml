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

    readonly property string networks: "<network><enabled>true</enabled><sshd>true</sshd></network>"
        + "<wireless><enabled>true</enabled><ssid encrypted=\"false\">lab</ssid></wireless>"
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
        mouseClick(disable)
        compare(CT.model.network.enabled, false)
        compare(CT.model.network.sshd, false)
        compare(CT.model.wireless.enabled, false)
        if (CT.model.externalDeviceService !== undefined)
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
}
