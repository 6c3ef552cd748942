import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "WirelessWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; WirelessWidget {} }

    function load(keyMgmt, password) {
        verify(TestImages.loadVersion(CT.model, "4.10", "<wireless><enabled>true</enabled>"
                                      + "<ssid encrypted=\"false\">lab</ssid><password encrypted=\"false\">"
                                      + password + "</password><key_mgmt>" + keyMgmt + "</key_mgmt></wireless>"))
        return createTemporaryObject(widgetComponent, testCase)
    }

    function find(widget, name) {
        var item = Support.findByName(widget, name)
        verify(item, name)
        return item
    }

    readonly property string wepLengths: "Please enter 5 (64-bit WEP), 13 (128-bit WEP), 16 (152-bit WEP) or 29 (256-bit WEP) characters"
    readonly property string wpaLengths: "Please enter between 8 and 63 characters"

    function test_passwordErrors_data() {
        return [{ tag: "WEP empty", keyMgmt: "WEP", typed: "", error: "This field is required" },
                { tag: "WEP 5", keyMgmt: "WEP", typed: "abcde", error: "" },
                { tag: "WEP 13", keyMgmt: "WEP", typed: "abcdefghijklm", error: "" },
                { tag: "WEP 16", keyMgmt: "WEP", typed: "abcdefghijklmnop", error: "" },
                { tag: "WEP 29", keyMgmt: "WEP", typed: "abcdefghijklmnopqrstuvwxyz123", error: "" },
                { tag: "WEP 10", keyMgmt: "WEP", typed: "abcdefghij", error: wepLengths },
                { tag: "PSK empty", keyMgmt: "WPA-PSK", typed: "", error: "" },
                { tag: "PSK 7", keyMgmt: "WPA-PSK", typed: "abcdefg", error: wpaLengths },
                { tag: "PSK 8", keyMgmt: "WPA-PSK", typed: "abcdefgh", error: "" },
                { tag: "PSK 63", keyMgmt: "WPA-PSK", typed: new Array(64).join("k"), error: "" },
                { tag: "EAP 7", keyMgmt: "WPA-EAP", typed: "abcdefg", error: wpaLengths },
                { tag: "EAP 8", keyMgmt: "WPA-EAP", typed: "abcdefgh", error: "" }]
    }

    // A WEP section needs a valid key to stay WEP through the load's fix-up.
    function test_passwordErrors(data) {
        var widget = load(data.keyMgmt, data.keyMgmt === "WEP" ? "abcde" : "")
        var password = find(widget, "password")
        password.text = data.typed
        compare(password.errorHint, data.error)
        compare(CT.model.validity.networkingTabInvalid, data.error !== "")
    }

    // The key longer than the largest WPA key cannot even be typed.
    function test_fieldsTakeNoMoreThanTheirLimits() {
        var widget = load("WPA-PSK", "")
        compare(find(widget, "ssid").maximumLength, 63)
        compare(find(widget, "password").maximumLength, 63)
    }

    function test_choosingNoneEmptiesAndDisablesThePassword() {
        var widget = load("WPA-PSK", "secret-key")
        var password = find(widget, "password")
        compare(password.text, "secret-key")
        find(widget, "encryptionType").activated(0)
        compare(CT.model.wireless.keyMgmt, ImagePreferences.WKET_NONE)
        compare(CT.model.wireless.password.text, "")
        compare(password.text, "")
        compare(password.enabled, false)
    }

    function test_anEncryptedPasswordLocksTheEncryptionType() {
        verify(TestImages.loadVersion(CT.model, "4.10", "<wireless><enabled>true</enabled>"
                                      + "<ssid encrypted=\"false\">lab</ssid><password encrypted=\"true\">Q2lwaGVy"
                                      + "</password><key_mgmt>WPA-PSK</key_mgmt></wireless>"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        compare(find(widget, "encryptionType").enabled, false)
        compare(find(widget, "password").errorHint, "")
        CT.model.wireless.password.text = "new-secret"
        compare(find(widget, "encryptionType").enabled, true)
    }

    // The fault this guards: the key check reported from inside its hint, so a
    // widget that went away left its last verdict behind and kept the image
    // from being saved.
    function test_goneWidgetBlocksNoSave() {
        var widget = load("WEP", "abcde")
        Support.type(testCase, find(widget, "password"), "abcdefghij")
        compare(find(widget, "password").errorHint, wepLengths)
        verify(CT.model.validity.networkingTabInvalid)
        widget.destroy()
        tryVerify(function () { return !CT.model.validity.networkingTabInvalid })
        verify(CT.model.validity.canSave)
    }
}
