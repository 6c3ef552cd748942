import QtQuick 2.14
import QtTest 1.14
import "qrc:/Assets/Libs/Common.js" as CTCommon

TestCase {
    name: "Common"

    readonly property string label63: "a" + "b".repeat(61) + "c"

    function test_hostname_data() {
        return [
            { tag: "empty", text: "", valid: true },
            { tag: "whitespace only", text: "   ", valid: true },
            { tag: "single label", text: "server", valid: true },
            { tag: "dotted", text: "erase-01.example.com", valid: true },
            { tag: "single character labels", text: "a.b.c", valid: true },
            { tag: "digits only", text: "192", valid: true },
            { tag: "63-character label", text: label63 + ".com", valid: true },
            { tag: "64-character label", text: label63 + "d.com", valid: false },
            { tag: "label ends in hyphen", text: "server-.com", valid: false },
            { tag: "label begins with hyphen", text: "-server", valid: false },
            { tag: "empty label", text: "a..b", valid: false },
            { tag: "trailing dot", text: "example.com.", valid: false },
            { tag: "underscore", text: "my_host", valid: false },
            { tag: "space inside", text: "my host", valid: false },
            { tag: "non-ASCII letter", text: "h\u00f6st", valid: false },
        ]
    }

    function test_hostname(data) {
        compare(CTCommon.getHostnameRegExp().test(data.text), data.valid)
    }

    function test_ipAddress_data() {
        return [
            { tag: "empty", text: "", valid: true },
            { tag: "plain", text: "192.168.1.10", valid: true },
            { tag: "all zeros", text: "0.0.0.0", valid: true },
            { tag: "all 255", text: "255.255.255.255", valid: true },
            { tag: "leading zero", text: "010.001.000.099", valid: true },
            { tag: "octet 256", text: "192.168.1.256", valid: false },
            { tag: "four digits", text: "0010.1.1.1", valid: false },
            { tag: "three octets", text: "10.1.1", valid: false },
            { tag: "five octets", text: "10.1.1.1.1", valid: false },
            { tag: "trailing dot", text: "10.1.1.1.", valid: false },
            { tag: "trailing space", text: "10.1.1.1 ", valid: false },
            { tag: "two addresses", text: "10.1.1.1 10.1.1.2", valid: false },
            { tag: "letters", text: "a.b.c.d", valid: false },
        ]
    }

    function test_ipAddress(data) {
        compare(CTCommon.getIPAddressRegExp().test(data.text), data.valid)
    }

    function test_multipleIpAddress_data() {
        return [
            { tag: "empty", text: "", valid: true },
            { tag: "one", text: "10.0.0.1", valid: true },
            { tag: "one with trailing space", text: "10.0.0.1 ", valid: true },
            { tag: "space separated", text: "10.0.0.1 10.0.0.2 192.168.0.255", valid: true },
            { tag: "newline separated", text: "10.0.0.1\n10.0.0.2", valid: true },
            { tag: "tab separated", text: "10.0.0.1\t10.0.0.2", valid: true },
            { tag: "two spaces between", text: "10.0.0.1  10.0.0.2", valid: false },
            { tag: "comma separated", text: "10.0.0.1,10.0.0.2", valid: false },
            { tag: "no separator", text: "10.0.0.110.0.0.2", valid: false },
            { tag: "second octet 256", text: "10.0.0.1 10.256.0.2", valid: false },
            { tag: "leading space", text: " 10.0.0.1", valid: false },
        ]
    }

    function test_multipleIpAddress(data) {
        compare(CTCommon.getMultipleIPAddressRegExp().test(data.text), data.valid)
    }

    function test_rangeError_data() {
        return [
            { tag: "lower bound", v: 1, from: 1, to: 65535, error: "" },
            { tag: "upper bound", v: 65535, from: 1, to: 65535, error: "" },
            { tag: "inside", v: 80, from: 1, to: 65535, error: "" },
            { tag: "below", v: 0, from: 1, to: 65535, error: "Please enter a value between 1 and 65535" },
            { tag: "above", v: 65536, from: 1, to: 65535, error: "Please enter a value between 1 and 65535" },
            { tag: "negative range", v: -11, from: -10, to: 10, error: "Please enter a value between -10 and 10" },
            { tag: "large bounds keep all digits", v: 0, from: 1, to: 2000000000,
              error: "Please enter a value between 1 and 2000000000" },
        ]
    }

    function test_rangeError(data) {
        compare(CTCommon.getRangeErrorText(data.v, data.from, data.to), data.error)
    }

    function test_requiredFieldText() {
        compare(CTCommon.getRequiredFieldText(), "This field is required")
    }

    function test_keyLabel_data() {
        var rows = [
            { tag: "empty", text: "", valid: true },
            { tag: "plain label", text: "Signing key 2024 (main)", valid: true },
            { tag: "dots, dashes, underscores", text: "key-1_a.b", valid: true },
            { tag: "non-ASCII letters", text: "Schl\u00fcssel", valid: true },
        ]
        var forbidden = ["\\", "/", ":", "*", "?", "\"", "<", ">", "|", "&"]
        for (var i = 0; i < forbidden.length; ++i)
            rows.push({ tag: "contains " + forbidden[i], text: "key" + forbidden[i] + "label", valid: false })
        return rows
    }

    function test_keyLabel(data) {
        compare(CTCommon.getKeyLabelRegExp().test(data.text), data.valid)
    }
}
