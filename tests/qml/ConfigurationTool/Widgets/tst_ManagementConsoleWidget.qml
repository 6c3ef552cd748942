import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as WidgetTest

// The management console widget against the real controller and images made
// with xorriso.
TestCase {
    id: testCase
    name: "ManagementConsoleWidget"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    // Reading CT here creates it, and installs its first translation, before any test runs.
    readonly property var controller: CT.model

    Component { id: widgetComponent; ManagementConsoleWidget {} }
    TextInput { id: elsewhere }

    readonly property string encryptedCredentials: "<username encrypted=\"true\">VXNlckNpcGhlcg==</username>"
        + "<password encrypted=\"true\">UGFzc3dvcmRDaXBoZXI=</password>"

    function mcXml(credentials, extra) {
        return "<mc>" + credentials + "<hostname>mc.lab.example</hostname><port>8443</port>"
            + "<timeout>120</timeout>" + (extra || "") + "</mc>"
    }

    function imageOf(version, mc) {
        return TestImages.image(TestImages.preferencesXml(version, mc))
    }

    function loadedWidget(version, mc) {
        verify(TestImages.load(CT.model, imageOf(version, mc)))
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

    function test_loadedConnectionShows_data() { return versions() }

    function test_loadedConnectionShows(data) {
        var widget = loadedWidget(data.version,
                                  mcXml(encryptedCredentials, "<validate_remote_certificate>true</validate_remote_certificate>"))
        compare(field(widget, "mode").currentIndex, 1)
        compare(field(widget, "hostname").text, "mc.lab.example")
        compare(field(widget, "port").text, "8443")
        compare(field(widget, "timeout").text, "120")
        compare(field(widget, "username").text, "")
        compare(field(widget, "username").placeholderText, "encrypted data")
        compare(field(widget, "password").placeholderText, "encrypted data")
        var certificate = field(widget, "skipCertificateValidation")
        verify(certificate.visible)
        verify(certificate.enabled)
        verify(!certificate.checked)
        verify(!CT.model.validity.communicationTabInvalid)
    }

    function test_urlIsTakenApart() {
        var widget = loadedWidget("4.7", mcXml(encryptedCredentials))
        var hostname = field(widget, "hostname")
        WidgetTest.type(testCase, hostname, "https://admin@server1:8443/x")
        compare(CT.model.mc.hostname, "server1")
        compare(CT.model.mc.port, "8443")
        compare(CT.model.mc.username.text, "admin")
        verify(!CT.model.mc.username.encrypted)
        compare(hostname.text, "server1")
        compare(field(widget, "username").text, "admin")
        verify(!CT.model.validity.communicationTabInvalid)
    }

    function test_port_data() {
        return [
            { tag: "cleared while a host is named", typed: "", stored: "", shown: "",
              error: "This field is required" },
            { tag: "zero", typed: "0", stored: "8443", shown: "8443", error: "",
              typingError: "Please enter a value between 1 and 65535" },
            { tag: "too large", typed: "99999", stored: "8443", shown: "8443", error: "",
              typingError: "Please enter a value between 1 and 65535" },
            { tag: "in range", typed: "443", stored: "443", shown: "443", error: "" },
        ]
    }

    function test_port(data) {
        var widget = loadedWidget("4.7", mcXml(encryptedCredentials))
        var port = field(widget, "port")
        port.forceActiveFocus()
        port.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed[i])
        if (data.typingError) {
            compare(port.errorHint, data.typingError)
            verify(CT.model.validity.communicationTabInvalid)
        }
        elsewhere.forceActiveFocus()
        compare(CT.model.mc.port, data.stored)
        compare(port.text, data.shown)
        compare(port.errorHint, data.error)
        compare(CT.model.validity.communicationTabInvalid, data.error !== "")
        compare(CT.model.validity.canSave, data.error === "")
    }

    function test_hostnameRefusesTextThatIsNoHost() {
        var widget = loadedWidget("4.7", mcXml(encryptedCredentials))
        var hostname = field(widget, "hostname")
        WidgetTest.type(testCase, hostname, "https://")
        compare(hostname.errorHint, "Please enter valid hostname or IPv4 address")
        verify(CT.model.validity.communicationTabInvalid)
        compare(CT.model.mc.hostname, "mc.lab.example")
    }

    function test_embeddedSwitchesValidationOff() {
        var widget = loadedWidget("4.7", mcXml(encryptedCredentials,
                                               "<validate_remote_certificate>true</validate_remote_certificate>"))
        field(widget, "mode").activated(0)
        verify(CT.model.mc.local)
        verify(!CT.model.mc.validateRemoteCertificate)
        var certificate = field(widget, "skipCertificateValidation")
        verify(certificate.checked)
        verify(!certificate.enabled)
        verify(!field(widget, "hostname").enabled)
        verify(!field(widget, "port").enabled)
        verify(!field(widget, "username").enabled)
        verify(!field(widget, "password").enabled)
        verify(field(widget, "timeout").enabled)
    }

    function test_certificateOptionFrom380_data() {
        return [{ tag: "3.7", version: "3.7", shown: false }, { tag: "3.8", version: "3.8", shown: true },
                { tag: "4.5", version: "4.5", shown: true }]
    }

    function test_certificateOptionFrom380(data) {
        var widget = loadedWidget(data.version, mcXml(""))
        compare(field(widget, "skipCertificateValidation").visible, data.shown)
    }

    function test_credentials_data() {
        return [
            { tag: "short user", user: "ab", password: "", userError: "Please enter at least 3 characters",
              passwordError: "" },
            { tag: "password without user", user: "", password: "secret1", userError: "",
              passwordError: "Password should be left empty for empty username" },
            { tag: "short password", user: "admin", password: "abc", userError: "",
              passwordError: "Please enter at least 6 characters" },
            { tag: "both fit", user: "admin", password: "secret1", userError: "", passwordError: "" },
        ]
    }

    function test_credentials(data) {
        var widget = loadedWidget("4.7", mcXml(""))
        var username = field(widget, "username")
        var password = field(widget, "password")
        WidgetTest.type(testCase, username, data.user)
        WidgetTest.type(testCase, password, data.password)
        compare(username.errorHint, data.userError)
        compare(password.errorHint, data.passwordError)
        compare(CT.model.validity.communicationTabInvalid, data.userError !== "" || data.passwordError !== "")
        compare(CT.model.mc.username.text, data.user)
        compare(CT.model.mc.password.text, data.password)
    }

    function test_timeoutOutOfRangeKeepsTheStoredValue() {
        var widget = loadedWidget("4.7", mcXml(encryptedCredentials))
        var timeout = field(widget, "timeout")
        WidgetTest.type(testCase, timeout, "5")
        compare(timeout.errorHint, "Please enter a value between 20 and 600")
        elsewhere.forceActiveFocus()
        compare(CT.model.mc.timeout, 120)
        compare(timeout.text, "120")
        WidgetTest.type(testCase, timeout, "300")
        elsewhere.forceActiveFocus()
        compare(CT.model.mc.timeout, 300)
    }

    function test_saveWithoutEditsChangesNoPreference_data() { return versions() }

    function test_saveWithoutEditsChangesNoPreference(data) {
        var url = imageOf(data.version, mcXml(encryptedCredentials,
                                              "<validate_remote_certificate>true</validate_remote_certificate>"))
        var saved = WidgetTest.savedPreferences(testCase, TestImages, CT.model, url, widgetComponent, function (widget) {
            WidgetTest.passThrough([field(widget, "hostname"), field(widget, "port"), field(widget, "username"),
                                    field(widget, "password"), field(widget, "timeout")], elsewhere)
        })
        verify(saved)
        verify(saved[0].indexOf("<hostname>mc.lab.example</hostname>") >= 0, saved[0])
        compare(saved[1], saved[0])
    }

    // The fault this guards: after an import the field counted the model's new
    // text as the user's, and tabbing through replaced the sealed user name
    // with empty plain text.
    function test_importedSealedCredentialsSurviveAFocusPass() {
        var widget = loadedWidget("4.7", mcXml("<username>console-admin</username><password>Console-Pass</password>"))
        var sealed = TestImages.folder() + "/sealed.xml"
        CT.model.exportPreferences(TestImages.fileUrl(sealed))
        CT.model.importPreferences(TestImages.fileUrl(sealed))
        TestImages.finishTask(CT.model)
        compare(field(widget, "username").text, "")
        verify(CT.model.mc.username.encrypted)
        WidgetTest.passThrough([field(widget, "username"), field(widget, "password")], elsewhere)
        verify(CT.model.mc.username.encrypted)
        verify(CT.model.mc.password.encrypted)
        var after = TestImages.folder() + "/after.xml"
        CT.model.exportPreferences(TestImages.fileUrl(after))
        compare(TestImages.readText(after), TestImages.readText(sealed).replace("imported=\"false\"", "imported=\"true\""))
    }

    // The fault this guards: the credential checks reported from inside their
    // hint, so a widget that went away left its last verdict behind and an
    // invalid field no one could see kept the image from being saved.
    function test_goneWidgetBlocksNoSave_data() {
        return [{ tag: "short user", name: "username", typed: "ab" },
                { tag: "password without user", name: "password", typed: "secret1" }]
    }

    function test_goneWidgetBlocksNoSave(data) {
        var widget = loadedWidget("4.7", mcXml(""))
        WidgetTest.type(testCase, field(widget, data.name), data.typed)
        verify(CT.model.validity.communicationTabInvalid)
        widget.destroy()
        tryVerify(function () { return !CT.model.validity.communicationTabInvalid })
        verify(CT.model.validity.canSave)
    }
}
