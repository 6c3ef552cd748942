import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

TestCase {
    id: testCase
    name: "SecurityPage"
    when: windowShown
    // Shown, so that a widget's visible tells whether its page shows it.
    visible: true
    width: 1200
    height: 800

    Component { id: pageComponent; SecurityPage { anchors.fill: parent } }

    function shown(page, title) {
        var column = page.contentItem.children[0]
        for (var i = 0; i < column.children.length; ++i) {
            if (column.children[i].title === title)
                return column.children[i].visible
        }
        fail("no widget " + title)
    }

    function test_securityWidgets_data() {
        return [
            { tag: "4.0", version: "4.0", verifier: false, tpm: false, controller: true },
            { tag: "4.6", version: "4.6", verifier: false, tpm: true, controller: true },
            { tag: "4.9", version: "4.9", verifier: false, tpm: true, controller: true },
            { tag: "4.10", version: "4.10", verifier: false, tpm: true, controller: true },
            { tag: "4.10 verification product", version: "4.10", verifier: true, tpm: false, controller: false },
        ]
    }

    // The erasure product takes an overwriting pattern from 4.8.0 on; before,
    // a stored pattern the field would refuse is out of the user's reach and
    // must not keep the image from being saved.
    function test_hiddenPatternNeverBlocksTheSave_data() {
        return [
            { tag: "4.5, hidden", version: "4.5", shown: false },
            { tag: "4.7, hidden", version: "4.7", shown: false },
            { tag: "4.8, shown", version: "4.8", shown: true },
        ]
    }

    function test_hiddenPatternNeverBlocksTheSave(data) {
        var standards = '<erasure_standards type="array" key="standard">'
            + '<standard selected="true" enabled="true" id="all_bytes_same" name="All bytes same" pattern="zz"/>'
            + '</erasure_standards>'
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml(data.version, standards))))
        var page = createTemporaryObject(pageComponent, testCase)
        var pattern = Support.findByName(page, "pattern")
        compare(pattern.text, "zz")
        compare(pattern.visible, data.shown)
        compare(pattern.erroneous, data.shown)
        compare(CT.model.validity.securityTabInvalid, data.shown)
        compare(CT.model.validity.canSave, !data.shown)
    }

    function test_securityWidgets(data) {
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml(
            data.version, data.verifier ? Support.verificationStandards : ""))))
        compare(CT.model.verifierMode, data.verifier)
        var page = createTemporaryObject(pageComponent, testCase)
        compare(shown(page, "Trusted Platform Module"), data.tpm)
        compare(shown(page, "Storage controller options"), data.controller)
    }
}
