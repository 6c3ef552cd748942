import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// Which table the Hardware tests page shows, against the real controller.
TestCase {
    id: testCase
    name: "HardwareTestsPage"
    when: windowShown
    visible: true
    width: 600
    height: 300

    // Reading CT here creates it, and installs its first translation, before any test runs.
    readonly property var controller: CT.model

    Component { id: pageComponent; HardwareTestsPage { anchors.fill: parent } }

    readonly property string served: '<processes type="array" key="process"><process>workflow</process>'
        + '<process>auto</process><process>semi</process><process selected="true">manual</process></processes>'
        + "<raid><enable_passthrough>true</enable_passthrough></raid>"
        + "<report><per_drive>true</per_drive></report><network><enabled>true</enabled></network>"
        + "<external_device_service><enabled>true</enabled></external_device_service>"

    // The Chromebook tests exist from 4.3.0, and matter while the service runs.
    function test_chromebookTestsWhileTheServiceRuns_data() {
        return [
            { tag: "4.0, served", version: "4.0", configuration: served, chromebook: false },
            { tag: "4.3, served", version: "4.3", configuration: served, chromebook: true },
            { tag: "4.3, not served", version: "4.3", configuration: "", chromebook: false },
            { tag: "4.10, served", version: "4.10", configuration: served, chromebook: true },
            { tag: "4.10, not served", version: "4.10", configuration: "", chromebook: false },
        ]
    }

    function test_chromebookTestsWhileTheServiceRuns(data) {
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml(data.version, data.configuration))))
        var page = createTemporaryObject(pageComponent, testCase)
        compare(Support.findByName(page, "chromebookHardwareTests").visible, data.chromebook)
        compare(Support.findByName(page, "hardwareTests").visible, !data.chromebook)

        CT.model.externalDeviceService.enabled = false
        verify(Support.findByName(page, "hardwareTests").visible)
    }

    // Addresses to ping that the field refuses, where the page shows the
    // table, where it shows the Chromebook tests instead, and where its
    // navigation entry is closed: only the first may keep the image from being
    // saved. Both others need a report per drive, which switches the tests off.
    function test_hiddenTargetsNeverBlockTheSave_data() {
        var manual = '<processes type="array" key="process"><process>workflow</process>'
            + '<process>auto</process><process>semi</process><process selected="true">manual</process></processes>'
            + "<raid><enable_passthrough>true</enable_passthrough></raid><network><enabled>true</enabled></network>"
        var tests = '<hardware_tests type="array" key="test" enabled="true">'
            + '<test enabled="true" mandatory="false" auto="true" targets="not an address">network</test>'
            + '</hardware_tests>'
        return [
            { tag: "table shown", configuration: tests, shown: true },
            { tag: "Chromebook tests shown", configuration: served + tests, shown: false },
            { tag: "entry closed", configuration: manual + "<report><per_drive>true</per_drive></report>" + tests,
              shown: false },
        ]
    }

    function test_hiddenTargetsNeverBlockTheSave(data) {
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml("4.7", data.configuration))))
        var page = createTemporaryObject(pageComponent, testCase)
        var targets = Support.findByName(page, "targets")
        compare(targets.text, "not an address")
        compare(CT.model.validity.hardwareTestTabInvalid, data.shown)
        compare(CT.model.validity.canSave, !data.shown)
    }

    function test_resetScrollsBackToTheTop() {
        verify(TestImages.loadVersion(CT.model, "4.10"))
        var page = createTemporaryObject(pageComponent, testCase)
        verify(page.contentHeight > page.height)
        page.contentY = 200
        page.reset()
        compare(page.contentY, 0)
    }
}
