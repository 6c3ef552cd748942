import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// Generating, exporting, uploading and removing the report-signing key through
// the widget, against the real controller.
TestCase {
    id: testCase
    name: "ReportSignatureKeyWidget"
    when: windowShown
    visible: true
    width: 1000
    height: 600

    Component { id: widgetComponent; ReportSignatureKeyWidget {} }
    Component { id: spyComponent; SignalSpy {} }

    function spy(signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: CT.model, signalName: signalName })
    }

    function loadedWidget() {
        verify(TestImages.loadVersion(CT.model, "4.10"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        verify(widget)
        return widget
    }

    function generate(widget, label) {
        mouseClick(findChild(widget, "generateButton"))
        var popup = findChild(widget, "labelPopup")
        tryCompare(popup, "opened", true)
        findChild(popup.contentItem, "labelField").text = label
        mouseClick(findChild(popup.contentItem, "okButton"))
        tryCompare(popup, "visible", false)
        // The pair is exported at once: the folder dialog asks where to. It
        // is closed here; where the pair lands is checked with the real
        // dialog in tst_ChosenFiles.
        var exportDialog = findChild(widget, "exportDialog")
        tryCompare(exportDialog, "visible", true)
        compare(exportDialog.selectFolder, true)
        exportDialog.close()
        tryCompare(exportDialog, "visible", false)
    }

    function test_withoutKeyTheWidgetSaysSo() {
        var widget = loadedWidget()
        compare(CT.model.hasReportSignatureKey, false)
        compare(findChild(widget, "noKeyLabel").visible, true)
        compare(findChild(widget, "keyLabel").visible, false)
        compare(findChild(widget, "removeButton").visible, false)
    }

    function test_generateStoresTheLabelAndAsksForAFolder() {
        var widget = loadedWidget()
        generate(widget, "Bench 7")
        compare(CT.model.hasReportSignatureKey, true)
        compare(CT.model.report.customSignature.enabled, true)
        compare(findChild(widget, "keyLabel").text, "Bench 7")
        compare(findChild(widget, "noKeyLabel").visible, false)
        compare(findChild(widget, "removeButton").visible, true)
    }

    function test_editedLabelIsStoredTrimmed() {
        var widget = loadedWidget()
        generate(widget, "first")
        var field = findChild(widget, "keyLabel")
        field.forceActiveFocus()
        field.selectAll()
        var typed = "  second  "
        for (var i = 0; i < typed.length; ++i)
            keyClick(typed[i])
        keyClick(Qt.Key_Return)
        compare(CT.model.report.customSignature.label, "second")
        compare(field.text, "second")
    }

    function test_uploadThenRemove() {
        var widget = loadedWidget()
        generate(widget, "to upload")
        var keyFile = TestImages.folder() + "/key.pem"
        CT.model.exportReportSignatureKey(TestImages.fileUrl(keyFile))
        mouseClick(findChild(widget, "removeButton"))
        compare(CT.model.hasReportSignatureKey, false)
        compare(CT.model.report.customSignature.enabled, false)
        compare(findChild(widget, "noKeyLabel").visible, true)

        var succeeded = spy("successMessageRequested")
        var uploadDialog = findChild(widget, "uploadDialog")
        uploadDialog.file = TestImages.fileUrl(keyFile)
        uploadDialog.accepted()
        compare(CT.model.hasReportSignatureKey, true)
        compare(succeeded.signalArguments[0][0], "Successfully loaded a signing key from " + keyFile)
        verify(CT.model.report.customSignature.label.length > 0)
    }
}
