import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Kelmora.Style 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "NetworkSecurityWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: widgetComponent; NetworkSecurityWidget {} }

    function protocols(selected) {
        return "<protocols type=\"array\" key=\"protocol\"><protocol" + (selected === "peap" ? " selected=\"true\"" : "")
            + ">peap</protocol><protocol" + (selected === "tls" ? " selected=\"true\"" : "") + ">tls</protocol></protocols>"
    }

    function load(version, certificate, selected) {
        verify(TestImages.loadVersion(CT.model, version, "<network_security><enabled>true</enabled><certificate>"
                                      + certificate + "</certificate>" + protocols(selected) + "</network_security>"))
        return createTemporaryObject(widgetComponent, testCase)
    }

    function find(widget, name) {
        var item = Support.findByName(widget, name)
        verify(item, name)
        return item
    }

    function test_protocolLabels_data() {
        return [{ tag: "4.8", version: "4.8", labels: ["PEAPv0/EAP-MSCHAPv2"] },
                { tag: "4.9", version: "4.9", labels: ["PEAPv0/EAP-MSCHAPv2", "EAP-TLS"] }]
    }

    function test_protocolLabels(data) {
        var widget = load(data.version, "false", "peap")
        compare(find(widget, "protocol").model, data.labels)
        compare(CT.model.networkSecurity.protocols.selectedEntry, "peap")
    }

    // The image the tests make carries a user certificate "user.p12".
    function test_tlsWithoutUserCertificateBlocksSaving() {
        var widget = load("4.10", "false", "peap")
        compare(find(widget, "userCertificateFileName").visible, false)
        find(widget, "protocol").activated(1)
        compare(CT.model.networkSecurity.protocols.selectedEntry, "tls")
        compare(find(widget, "userCertificateFileName").text, "user.p12")
        compare(CT.model.validity.canSave, true)
        mouseClick(find(widget, "removeUserCertificate"))
        compare(CT.model.hasUserCertificate, false)
        compare(find(widget, "userCertificateFileName").text, "Image contains no private key and user certificate")
        compare(find(widget, "userCertificateFileName").color, Theme.defaultErrorColor)
        compare(CT.model.validity.networkingTabInvalid, true)
        compare(CT.model.validity.canSave, false)
        find(widget, "protocol").activated(0)
        compare(CT.model.validity.canSave, true)
    }

    function test_caCertificateWithoutFileBlocksSaving() {
        var widget = load("4.10", "true", "peap")
        compare(find(widget, "caFileName").text, "ca.pem")
        compare(CT.model.validity.canSave, true)
        mouseClick(find(widget, "removeCaCertificate"))
        compare(find(widget, "caFileName").text, "Image contains no CA certificate")
        compare(find(widget, "caFileName").color, Theme.defaultErrorColor)
        compare(find(widget, "removeCaCertificate").visible, false)
        compare(CT.model.validity.canSave, false)
        mouseClick(find(widget, "caCertificate"))
        compare(CT.model.networkSecurity.certificate, false)
        compare(CT.model.validity.canSave, true)
    }

    function test_passwordLabelFollowsTheProtocol() {
        var widget = load("4.10", "false", "tls")
        verify(Support.findByName(widget, "password"))
        compare(find(widget, "uploadUserCertificate").visible, true)
        find(widget, "protocol").activated(0)
        compare(find(widget, "uploadUserCertificate").visible, false)
    }
}
