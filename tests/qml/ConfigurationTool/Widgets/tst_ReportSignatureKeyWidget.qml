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

    // Generate, a label, OK: the folder dialog asks where the pair goes. How
    // the real dialog hands over the folder is checked in tst_ChosenFiles.
    function askForFolder(widget, label) {
        mouseClick(findChild(widget, "generateButton"))
        var popup = findChild(widget, "labelPopup")
        tryCompare(popup, "opened", true)
        findChild(popup.contentItem, "labelField").text = label
        mouseClick(findChild(popup.contentItem, "okButton"))
        tryCompare(popup, "visible", false)
        var exportDialog = findChild(widget, "exportDialog")
        tryCompare(exportDialog, "visible", true)
        compare(exportDialog.selectFolder, true)
        return exportDialog
    }

    function generate(widget, label, folder) {
        var exportDialog = askForFolder(widget, label)
        chooseFolder(exportDialog, folder)
        tryCompare(exportDialog, "visible", false)
    }

    // The answer of the real dialog, as the dialog hands it over once the
    // user chose a folder: hidden first, so that no key typed later reaches it.
    // What the real dialog does is driven in tst_ChosenFiles.
    function chooseFolder(exportDialog, folder) {
        exportDialog.shown.visible = false
        exportDialog.done(exportDialog.folderChosen, TestImages.fileUrl(folder))
    }

    // The private key the image holds, as a file's text.
    function heldKey() {
        var path = TestImages.folder() + "/held.pem"
        CT.model.exportReportSignatureKey(TestImages.fileUrl(path))
        return TestImages.readText(path)
    }

    function test_withoutKeyTheWidgetSaysSo() {
        var widget = loadedWidget()
        compare(CT.model.hasReportSignatureKey, false)
        compare(findChild(widget, "noKeyLabel").visible, true)
        compare(findChild(widget, "keyLabel").visible, false)
        compare(findChild(widget, "removeButton").visible, false)
    }

    function test_generateWritesThePairThenStoresTheKeyAndLabel() {
        var widget = loadedWidget()
        var folder = TestImages.folder()
        var succeeded = spy("successMessageRequested")
        generate(widget, "Bench 7", folder)
        compare(succeeded.count, 1)
        compare(succeeded.signalArguments[0][0], "Successfully exported the report signature key pair to " + folder)
        var files = TestImages.filesIn(folder)
        compare(files.length, 2)
        verify(files[0].match(/^Bench 7\.\d{8}T\d{6}\.private\.pem$/), files[0])
        compare(heldKey(), TestImages.readText(folder + "/" + files[0]))
        compare(CT.model.hasReportSignatureKey, true)
        compare(CT.model.report.customSignature.enabled, true)
        compare(findChild(widget, "keyLabel").text, "Bench 7")
        compare(findChild(widget, "noKeyLabel").visible, false)
        compare(findChild(widget, "removeButton").visible, true)
    }

    function test_keyWithoutItsPairIsNeverTaken_data() {
        return [
            { tag: "cancelled, no key before", keyBefore: false, cancel: true },
            { tag: "cancelled, a key before", keyBefore: true, cancel: true },
            { tag: "folder gone, no key before", keyBefore: false, cancel: false },
            { tag: "folder gone, a key before", keyBefore: true, cancel: false },
        ]
    }

    // The image keeps its key, label and signature state until a new pair
    // lies in a folder, and the user is told why nothing changed.
    function test_keyWithoutItsPairIsNeverTaken(data) {
        var widget = loadedWidget()
        if (data.keyBefore) {
            CT.model.generateReportSignatureKey("before", TestImages.fileUrl(TestImages.folder()))
            // The buttons move down under the key's label field.
            waitForRendering(widget)
        }
        var keyBefore = data.keyBefore ? heldKey() : ""
        var folder = TestImages.folder() + "/gone"
        var warned = spy("warningMessageRequested")
        var failed = spy("errorMessageRequested")
        var announced = spy("reportSignatureKeyChanged")

        var exportDialog = askForFolder(widget, "after")
        if (data.cancel)
            exportDialog.close()
        else
            chooseFolder(exportDialog, folder)
        tryCompare(exportDialog, "visible", false)

        if (data.cancel) {
            compare(warned.count, 1)
            compare(failed.count, 0)
            compare(warned.signalArguments[0][0], "No new report signature key: no folder was chosen for the key "
                                                  + "pair. The image's key is unchanged.")
        } else {
            compare(warned.count, 0)
            compare(failed.count, 1)
            compare(failed.signalArguments[0][0], "No new report signature key: the key pair could not be written "
                                                  + "to " + folder + " (the folder does not exist). The image's key "
                                                  + "is unchanged.")
        }
        compare(announced.count, 0)
        compare(CT.model.hasReportSignatureKey, data.keyBefore)
        compare(CT.model.report.customSignature.enabled, data.keyBefore)
        compare(CT.model.report.customSignature.label, data.keyBefore ? "before" : "")
        compare(findChild(widget, "noKeyLabel").visible, !data.keyBefore)
        if (data.keyBefore)
            compare(heldKey(), keyBefore)
        compare(TestImages.exists(folder), false)
    }

    function test_editedLabelIsStoredTrimmed() {
        var widget = loadedWidget()
        generate(widget, "first", TestImages.folder())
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
        generate(widget, "to upload", TestImages.folder())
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
