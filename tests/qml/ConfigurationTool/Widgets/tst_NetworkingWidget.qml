import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "NetworkingWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; NetworkingWidget {} }

    readonly property string staticNetwork: "<network><enabled>true</enabled><dhcp>false</dhcp>"
        + "<address>10.1.2.3</address><mask>255.255.0.0</mask><gateway>10.1.0.1</gateway>"
        + "<dns1>10.1.0.2</dns1><dns2>10.1.0.3</dns2><vlan>12</vlan></network>"

    function load(version, sections) {
        verify(TestImages.loadVersion(CT.model, version, sections))
        return createTemporaryObject(widgetComponent, testCase)
    }

    function find(widget, name) {
        var item = Support.findByName(widget, name)
        verify(item, name)
        return item
    }

    function test_tickingDhcpEmptiesTheFiveAddressFields() {
        var widget = load("4.10", staticNetwork)
        compare(find(widget, "address").text, "10.1.2.3")
        mouseClick(find(widget, "dhcp"))
        compare(CT.model.network.dhcp, true)
        var fields = ["address", "mask", "gateway", "dns1", "dns2"]
        for (var i = 0; i < fields.length; ++i) {
            compare(CT.model.network[fields[i]], "", fields[i])
            compare(find(widget, fields[i]).text, "", fields[i])
            compare(find(widget, fields[i]).enabled, false, fields[i])
        }
        compare(CT.model.validity.networkingTabInvalid, false)
    }

    function test_aStaticNetworkNeedsAddressAndMask() {
        var widget = load("4.10", "<network><enabled>true</enabled></network>")
        compare(find(widget, "address").errorHint, "This field is required")
        compare(find(widget, "mask").errorHint, "This field is required")
        compare(CT.model.validity.networkingTabInvalid, true)
        compare(CT.model.validity.canSave, false)
        CT.model.network.address = "10.0.0.2"
        CT.model.network.mask = "255.0.0.0"
        compare(find(widget, "address").errorHint, "")
        compare(CT.model.validity.networkingTabInvalid, false)
        compare(CT.model.validity.canSave, true)
    }

    function test_vlan_data() {
        return [{ tag: "zero", typed: "0", shown: "1" }, { tag: "empty", typed: "", shown: "" }]
    }

    // The field shows what the model stored once it loses the focus.
    function test_vlan(data) {
        var widget = load("4.10", staticNetwork)
        var vlan = find(widget, "vlan")
        compare(vlan.text, "12")
        vlan.forceActiveFocus()
        vlan.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed[i])
        find(widget, "gateway").forceActiveFocus()
        compare(CT.model.network.vlanId, data.shown)
        compare(vlan.text, data.shown)
    }

    function test_versionGates_data() {
        return [{ tag: "3.8", version: "3.8", vlan: false, looping: false },
                { tag: "4.0", version: "4.0", vlan: true, looping: false },
                { tag: "4.4", version: "4.4", vlan: true, looping: true }]
    }

    function test_versionGates(data) {
        var widget = load(data.version, "")
        compare(find(widget, "vlan").parent.visible, data.vlan)
        compare(find(widget, "interfaceSelection").parent.visible, data.looping)
    }
}
