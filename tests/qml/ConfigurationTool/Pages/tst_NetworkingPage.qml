import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The Networking page against the real controller.
TestCase {
    id: testCase
    name: "NetworkingPage"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    // Reading CT here creates it, and installs its first translation, before any test runs.
    readonly property var controller: CT.model

    Component { id: pageComponent; NetworkingPage { anchors.fill: parent } }

    // IEEE 802.1X asking for a CA certificate the image lacks: before 3.5.0
    // the page hides its widget, whose verdict must then not keep the image
    // from being saved.
    function test_hiddenCertificateCheckNeverBlocksTheSave_data() {
        return [
            { tag: "3.4, hidden", version: "3.4", shown: false },
            { tag: "3.5, shown", version: "3.5", shown: true },
        ]
    }

    function test_hiddenCertificateCheckNeverBlocksTheSave(data) {
        var security = "<network_security><enabled>true</enabled><certificate>true</certificate></network_security>"
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml(data.version, security))))
        CT.model.removeNetworkSecurityCertificate()
        compare(CT.model.networkSecurityCertificateFileName, "")
        verify(CT.model.networkSecurity.certificate)
        var page = createTemporaryObject(pageComponent, testCase)
        compare(Support.findByName(page, "caCertificate").visible, data.shown)
        compare(CT.model.validity.networkingTabInvalid, data.shown)
        compare(CT.model.validity.canSave, !data.shown)
    }
}
