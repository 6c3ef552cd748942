import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as WidgetTest

// The network share widget against the real controller and images made with
// xorriso.
TestCase {
    id: testCase
    name: "NetworkShareWidget"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    // Reading CT here creates it, and installs its first translation, before any test runs.
    readonly property var controller: CT.model

    Component { id: widgetComponent; NetworkShareWidget {} }
    TextInput { id: elsewhere }

    readonly property string required: "This field is required"
    readonly property string encryptedPassword: "<password encrypted=\"true\">UGFzc3dvcmRDaXBoZXI=</password>"
    readonly property string protocols: "<protocols type=\"array\" key=\"protocol\"><protocol>smb</protocol></protocols>"
    readonly property string filledShare: "<network_share><username encrypted=\"true\">VXNlckNpcGhlcg==</username>"
        + encryptedPassword + "<domain>KELMORA</domain><hostname>nas.lab.example</hostname>"
        + "<path>/reports/erasure</path>" + protocols + "</network_share>"

    function imageOf(version, share) {
        return TestImages.image(TestImages.preferencesXml(version, share))
    }

    function loadedWidget(version, share) {
        verify(TestImages.load(CT.model, imageOf(version, share)))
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

    function test_loadedShareShows_data() {
        return [{ tag: "4.6", version: "4.6" }, { tag: "4.7", version: "4.7" }]
    }

    function test_loadedShareShows(data) {
        var widget = loadedWidget(data.version, filledShare)
        compare(field(widget, "hostname").text, "nas.lab.example")
        compare(field(widget, "path").text, "/reports/erasure")
        compare(field(widget, "domain").text, "KELMORA")
        compare(field(widget, "username").placeholderText, "encrypted data")
        compare(field(widget, "password").placeholderText, "encrypted data")
        compare(field(widget, "protocol").model, ["smb"])
        compare(field(widget, "protocol").currentIndex, 0)
        verify(!CT.model.validity.communicationTabInvalid)
    }

    // Host and path name the share together, and a named share needs
    // credentials; a secret the image holds encrypted counts as given.
    function test_requirements_data() {
        return [
            { tag: "empty share", share: "", host: "", path: "", user: "", password: "",
              errors: ["", "", "", ""] },
            { tag: "path without host", share: "", host: "", path: "/reports", user: "", password: "",
              errors: [required, "", required, required] },
            { tag: "host without path", share: "", host: "nas", path: "", user: "", password: "",
              errors: ["", required, required, required] },
            { tag: "host that is no host", share: "", host: "nas-", path: "/reports", user: "u", password: "p",
              errors: ["Please enter valid hostname or IPv4 address", "", "", ""] },
            { tag: "complete share", share: "", host: "nas", path: "/reports", user: "u", password: "p",
              errors: ["", "", "", ""] },
            { tag: "encrypted password", share: "<network_share>" + encryptedPassword + "</network_share>",
              host: "nas", path: "/reports", user: "u", password: "", errors: ["", "", "", ""] },
        ]
    }

    function test_requirements(data) {
        var widget = loadedWidget("4.7", data.share)
        var fields = [field(widget, "hostname"), field(widget, "path"), field(widget, "username"),
                      field(widget, "password")]
        var typed = [data.host, data.path, data.user, data.password]
        for (var i = 0; i < fields.length; ++i) {
            if (typed[i] !== "")
                WidgetTest.type(testCase, fields[i], typed[i])
        }
        elsewhere.forceActiveFocus()
        for (i = 0; i < fields.length; ++i)
            compare(fields[i].errorHint, data.errors[i], fields[i].objectName)
        var invalid = data.errors.some(function (error) { return error !== "" })
        compare(CT.model.validity.communicationTabInvalid, invalid)
        compare(CT.model.validity.canSave, !invalid)
    }

    function test_editsReachTheModel() {
        var widget = loadedWidget("4.7", "")
        WidgetTest.type(testCase, field(widget, "hostname"), "nas.lab.example")
        WidgetTest.type(testCase, field(widget, "path"), "/share")
        WidgetTest.type(testCase, field(widget, "domain"), "LAB")
        WidgetTest.type(testCase, field(widget, "username"), "share-user")
        WidgetTest.type(testCase, field(widget, "password"), "share-password")
        var share = CT.model.networkShare
        compare([share.hostname, share.path, share.domain, share.username.text, share.password.text],
                ["nas.lab.example", "/share", "LAB", "share-user", "share-password"])
    }

    function test_protocolIsChosenByLabel() {
        var widget = loadedWidget("4.7", "<network_share><protocols type=\"array\" key=\"protocol\">"
                                  + "<protocol>ftp</protocol><protocol>smb</protocol></protocols></network_share>")
        var protocol = field(widget, "protocol")
        compare(protocol.model, ["smb"])
        protocol.activated(0)
        compare(CT.model.networkShare.protocols.selectedEntry, "smb")
    }

    function test_saveWithoutEditsChangesNoPreference_data() { return versions() }

    function test_saveWithoutEditsChangesNoPreference(data) {
        var saved = WidgetTest.savedPreferences(testCase, TestImages, CT.model, imageOf(data.version, filledShare),
                                                widgetComponent, function (widget) {
            WidgetTest.passThrough([field(widget, "hostname"), field(widget, "path"), field(widget, "username"),
                                    field(widget, "password"), field(widget, "domain")], elsewhere)
        })
        verify(saved)
        verify(saved[0].indexOf("<hostname>nas.lab.example</hostname>") >= 0, saved[0])
        compare(saved[1], saved[0])
    }

    // The fault this guards: the credential checks reported from inside their
    // hint, so a widget that went away left its last verdict behind and kept
    // the image from being saved.
    function test_goneWidgetBlocksNoSave() {
        var widget = loadedWidget("4.7", "<network_share><hostname>nas</hostname><path>/reports</path></network_share>")
        compare(field(widget, "username").errorHint, required)
        compare(field(widget, "password").errorHint, required)
        verify(CT.model.validity.communicationTabInvalid)
        widget.destroy()
        tryVerify(function () { return !CT.model.validity.communicationTabInvalid })
        verify(CT.model.validity.canSave)
    }
}
