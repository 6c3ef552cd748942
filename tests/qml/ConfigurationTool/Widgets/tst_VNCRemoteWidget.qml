import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as WidgetTest

// The VNC remote widget against the real controller and images made with
// xorriso.
TestCase {
    id: testCase
    name: "VNCRemoteWidget"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    // Reading CT here creates it, and installs its first translation, before any test runs.
    readonly property var controller: CT.model

    Component { id: widgetComponent; VNCRemoteWidget {} }
    TextInput { id: elsewhere }

    function vncXml(enabled, mode, hostname, port) {
        return "<vnc_remote><enabled>" + enabled + "</enabled><mode>" + mode + "</mode>"
            + "<repeater_hostname>" + hostname + "</repeater_hostname><port>" + port + "</port>"
            + "<password encrypted=\"true\">UGFzc3dvcmRDaXBoZXI=</password></vnc_remote>"
    }

    function imageOf(version, vnc) {
        return TestImages.image(TestImages.preferencesXml(version, vnc))
    }

    function loadedWidget(version, vnc) {
        verify(TestImages.load(CT.model, imageOf(version, vnc)))
        return createTemporaryObject(widgetComponent, testCase)
    }

    function field(widget, name) {
        var found = findChild(widget, name)
        verify(found, name)
        return found
    }

    function versions() {
        return [{ tag: "4.5", version: "4.5" }, { tag: "4.6", version: "4.6" }, { tag: "4.7", version: "4.7" }]
    }

    function test_loadedRepeaterShows() {
        var widget = loadedWidget("4.7", vncXml(true, "repeater", "vnc-repeater.lab.example", 5501))
        verify(field(widget, "enabled").checked)
        compare(field(widget, "mode").currentIndex, ImagePreferences.VNCRT_REPEATER)
        var hostname = field(widget, "repeaterHostname")
        verify(hostname.visible)
        compare(hostname.text, "vnc-repeater.lab.example")
        compare(field(widget, "port").text, "5501")
        compare(field(widget, "password").placeholderText, "encrypted data")
        verify(!CT.model.validity.communicationTabInvalid)
    }

    function test_switchedOffTakesNoInput() {
        var widget = loadedWidget("4.7", vncXml(false, "viewer", "", 5900))
        var names = ["mode", "port", "password"]
        for (var i = 0; i < names.length; ++i)
            verify(!field(widget, names[i]).enabled, names[i])
        mouseClick(field(widget, "enabled"))
        verify(CT.model.vncRemote.enabled)
        for (i = 0; i < names.length; ++i)
            verify(field(widget, names[i]).enabled, names[i])
    }

    function test_repeaterHostname_data() {
        return [
            { tag: "viewer without host", mode: "viewer", typed: "", shown: false, error: "" },
            { tag: "repeater without host", mode: "repeater", typed: "", shown: true,
              error: "This field is required" },
            { tag: "repeater with a host that is no host", mode: "repeater", typed: "vnc-", shown: true,
              error: "Please enter valid hostname or IPv4 address" },
            { tag: "repeater with host", mode: "repeater", typed: "vnc.lab.example", shown: true, error: "" },
        ]
    }

    function test_repeaterHostname(data) {
        var widget = loadedWidget("4.7", vncXml(true, data.mode, "", 5900))
        var hostname = field(widget, "repeaterHostname")
        compare(hostname.visible, data.shown)
        if (data.typed !== "")
            WidgetTest.type(testCase, hostname, data.typed)
        compare(hostname.errorHint, data.error)
        compare(CT.model.validity.communicationTabInvalid, data.error !== "")
    }

    function test_modeBringsItsDefaultPort() {
        var widget = loadedWidget("4.7", vncXml(true, "viewer", "", 6000))
        var mode = field(widget, "mode")
        var port = field(widget, "port")
        mode.activated(ImagePreferences.VNCRT_REPEATER)
        compare(CT.model.vncRemote.port, 5500)
        compare(port.text, "5500")
        verify(field(widget, "repeaterHostname").visible)
        compare(mode.currentIndex, ImagePreferences.VNCRT_REPEATER)
        mode.activated(ImagePreferences.VNCRT_VIEWER)
        compare(CT.model.vncRemote.port, 5900)
        verify(!field(widget, "repeaterHostname").visible)
        verify(!CT.model.validity.communicationTabInvalid)
    }

    function test_port_data() {
        return [
            { tag: "zero", typed: "0", stored: 5901, error: "Please enter a value between 1 and 65535" },
            { tag: "cleared", typed: "", stored: 5901, error: "This field is required" },
            { tag: "in range", typed: "5999", stored: 5999, error: "" },
        ]
    }

    function test_port(data) {
        var widget = loadedWidget("4.7", vncXml(true, "viewer", "", 5901))
        var port = field(widget, "port")
        port.forceActiveFocus()
        port.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed[i])
        compare(port.errorHint, data.error)
        elsewhere.forceActiveFocus()
        compare(CT.model.vncRemote.port, data.stored)
        compare(port.text, String(data.stored))
    }

    function test_passwordIsWrittenOnlyWhenTyped() {
        var widget = loadedWidget("4.7", vncXml(true, "viewer", "", 5900))
        var password = field(widget, "password")
        password.forceActiveFocus()
        elsewhere.forceActiveFocus()
        verify(CT.model.vncRemote.password.encrypted)
        WidgetTest.type(testCase, password, "vnc-secret")
        verify(!CT.model.vncRemote.password.encrypted)
        compare(CT.model.vncRemote.password.text, "vnc-secret")
    }

    function test_saveWithoutEditsChangesNoPreference_data() { return versions() }

    function test_saveWithoutEditsChangesNoPreference(data) {
        var url = imageOf(data.version, vncXml(true, "repeater", "vnc-repeater.lab.example", 5501))
        var saved = WidgetTest.savedPreferences(testCase, TestImages, CT.model, url, widgetComponent, function (widget) {
            WidgetTest.passThrough([field(widget, "repeaterHostname"), field(widget, "port"), field(widget, "password")],
                                   elsewhere)
        })
        verify(saved)
        verify(saved[0].indexOf("<port>5501</port>") >= 0, saved[0])
        compare(saved[1], saved[0])
    }
}
