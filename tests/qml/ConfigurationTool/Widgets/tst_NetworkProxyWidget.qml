import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "NetworkProxyWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; NetworkProxyWidget {} }

    function load(proxy) {
        verify(TestImages.loadVersion(CT.model, "4.10", "<proxy>" + proxy + "</proxy>"))
        return createTemporaryObject(widgetComponent, testCase)
    }

    function find(widget, name) {
        var item = Support.findByName(widget, name)
        verify(item, name)
        return item
    }

    function test_portAndAddress_data() {
        return [{ tag: "neither", proxy: "", portError: "", hostError: "" },
                { tag: "port only", proxy: "<proxy_port>8080</proxy_port>", portError: "", hostError: "" },
                { tag: "address only", proxy: "<proxy_address>proxy.lab</proxy_address>",
                  portError: "This field is required", hostError: "" },
                { tag: "both", proxy: "<proxy_address>10.0.0.1</proxy_address><proxy_port>3128</proxy_port>",
                  portError: "", hostError: "" },
                { tag: "bad host", proxy: "<proxy_address>-bad-</proxy_address><proxy_port>3128</proxy_port>",
                  portError: "", hostError: "Please enter valid hostname or IPv4 address" }]
    }

    function test_portAndAddress(data) {
        var widget = load(data.proxy)
        compare(find(widget, "port").errorHint, data.portError)
        compare(find(widget, "address").errorHint, data.hostError)
        compare(CT.model.validity.networkingTabInvalid, data.portError !== "" || data.hostError !== "")
    }

    function test_port_data() {
        return [{ tag: "zero", typed: "0", shown: "1" }, { tag: "empty", typed: "", shown: "" }]
    }

    function test_port(data) {
        var widget = load("<proxy_port>3128</proxy_port>")
        var port = find(widget, "port")
        port.forceActiveFocus()
        port.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed[i])
        find(widget, "address").forceActiveFocus()
        compare(CT.model.proxy.port, data.shown)
        compare(port.text, data.shown)
    }
}
