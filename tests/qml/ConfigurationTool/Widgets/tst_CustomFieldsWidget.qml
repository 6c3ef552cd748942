import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The custom-field table and the form preview against the real controller.
TestCase {
    id: testCase
    name: "CustomFieldsWidget"
    when: windowShown
    visible: true
    width: 1500
    height: 800

    readonly property string autoProcess:
        '<processes type="array" key="process"><process>workflow</process><process selected="true">auto</process>'
        + '</processes>'
    readonly property string fields:
        '<custom_fields type="array" key="custom_field">'
        + '<custom_field type="input" mandatory="true" per_drive="true" hint="Site code" pattern="^[A-Z]+$">'
        + '<name>cf_site</name><title>Site</title><value>HQ</value></custom_field>'
        + '<custom_field type="dropdown" mandatory="true"><name>cf_bin</name><title>Bin</title>'
        + '<values type="array" key="value"><value>Red</value><value selected="true">Blue</value></values>'
        + '</custom_field>'
        + '<custom_field type="multidropdown"><name>cf_tags</name><title>Tags</title>'
        + '<values type="array" key="value"><value selected="true">A</value><value>B</value></values>'
        + '</custom_field>'
        + '</custom_fields>'

    // Below the window's top edge, where the title's tooltip has room above it.
    Component { id: widgetComponent; CustomFieldsWidget { y: 80; width: 1400; height: 600 } }

    function findAll(item, name, found) {
        if (item.objectName === name)
            found.push(item)
        for (var i = 0; i < item.children.length; ++i)
            findAll(item.children[i], name, found)
        if (item.contentItem && item.contentItem !== item && item.contentItem.parent !== item)
            findAll(item.contentItem, name, found)
        return found
    }

    function find(item, name) {
        var found = findAll(item, name, [])
        return found.length > 0 ? found[0] : null
    }

    function makeWidget(workflowProcess, extraSections) {
        var sections = (workflowProcess ? "" : autoProcess) + fields + (extraSections || "")
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml("4.10", "", sections))))
        var widget = createTemporaryObject(widgetComponent, testCase)
        verify(widget)
        waitForRendering(widget)
        tryCompare(widget.table, "rows", 3)
        return widget
    }

    function test_rowsShowEachFieldAndEditsReachTheModel() {
        var widget = makeWidget()
        var titles = findAll(widget.table, "titleField", [])
        compare(titles.length, 3)
        compare(titles.map(function (t) { return t.text }).sort(), ["Bin", "Site", "Tags"])

        var before = CT.model.customFields.rowCount()
        var add = find(widget.table, "addButton")
        mouseClick(add)
        compare(CT.model.customFields.rowCount(), before + 1)
        verify(CT.model.customFields.hasInvalidFields)
        verify(CT.model.validity.customFieldTabInvalid)
        verify(!CT.model.validity.canSave)

        CT.model.customFields.setItemTitle(before, "Operator")
        verify(!CT.model.customFields.hasInvalidFields)
        verify(CT.model.validity.canSave)

        var deletes = findAll(widget.table, "deleteButton", [])
        mouseClick(deletes[deletes.length - 1])
        compare(CT.model.customFields.rowCount(), before)
    }

    // A field can be asked once per drive only while the report is per drive,
    // which a workflow process with passed-through controllers allows.
    function test_perDriveBoxFollowsTheReport_data() {
        return [{ tag: "per drive", workflow: true, perDrive: true },
                { tag: "one report", workflow: true, perDrive: false },
                { tag: "automatic process", workflow: false, perDrive: false }]
    }

    function test_perDriveBoxFollowsTheReport(data) {
        var widget = makeWidget(data.workflow, "<raid><enable_passthrough>true</enable_passthrough></raid>"
                                + "<report><per_drive>true</per_drive></report>")
        compare(CT.model.report.perDrive, data.workflow)
        if (data.workflow && !data.perDrive)
            CT.model.report.perDrive = false
        var boxes = findAll(widget.table, "perDriveBox", [])
        compare(boxes.length, 3)
        for (var i = 0; i < boxes.length; ++i)
            compare(boxes[i].enabled, data.perDrive)
    }

    function test_aDuplicateTitleShowsItsHintOnTheLastInvalidRow() {
        var widget = makeWidget()
        CT.model.customFields.setItemTitle(2, "Site")
        waitForRendering(widget)
        var hints = findAll(widget.table, "titleField", []).map(function (t) { return t.errorHint })
        compare(hints.filter(function (h) { return h.length > 0 }), ["Please use unique values"])
        CT.model.customFields.setItemTitle(2, "Tags")
    }

    function test_thePreviewShowsACardOfEachTypeOnItsTab() {
        var widget = makeWidget()
        var button = find(widget, "previewButton")
        verify(button.enabled)
        mouseClick(button)
        var dialog = widget.previewDialog
        tryCompare(dialog, "opened", true)
        // Without a per-drive report no field is asked per drive, so the
        // preview opens on the global fields.
        compare(dialog.perDriveView.count, 0)
        tryCompare(dialog.globalView, "count", 3)
        compare(dialog.tabBar.currentIndex, 1)
        waitForRendering(dialog.globalView)
        var input = find(dialog.globalView, "input")
        compare(input.text, "HQ")
        verify(input.activeFocus)
        compare(find(dialog.globalView, "dropdown").currentText, "Blue")
        compare(find(dialog.globalView, "multidropdown").displayText, "1 item(s) selected")
        verify(!dialog.globalView.erroneous)
        input.text = "hq"
        verify(dialog.globalView.erroneous)
        mouseClick(find(dialog.contentItem, "closePreview"))
        tryCompare(dialog, "visible", false)
        verify(widget.table.rows === 3 && !CT.model.validity.customFieldTabInvalid)
    }

    // A workflow's form shows only what its editor shows; the table offers the
    // choice from 4.6.1 on and leaves "Required" to the workflow.
    function test_aWorkflowProcessPreviewsOnlyTheFieldsItsEditorShows() {
        var widget = makeWidget(true)
        compare(CT.model.selectedProcessId, ImagePreferences.PRT_WORKFLOW)
        verify(widget.showColumnVisible)
        compare(find(widget.table, "requiredBox").enabled, false)
        widget.previewDialog.open()
        tryCompare(widget.previewDialog, "opened", true)
        compare(widget.previewDialog.perDriveView.count + widget.previewDialog.globalView.count, 0)
        widget.previewDialog.close()
        tryCompare(widget.previewDialog, "visible", false)

        var shows = findAll(widget.table, "showBox", [])
        mouseClick(shows[0])
        compare(CT.model.customFields.data(CT.model.customFields.index(0, 0), 256).showInEditor, true)
        widget.previewDialog.open()
        tryCompare(widget.previewDialog, "opened", true)
        compare(widget.previewDialog.perDriveView.count + widget.previewDialog.globalView.count, 1)
        widget.previewDialog.close()
        tryCompare(widget.previewDialog, "visible", false)
    }

    // A required choice field without any option text: both preview controls
    // show it red, except while the user is in them.
    readonly property string defaultsMissing:
        '<custom_fields type="array" key="custom_field">'
        + '<custom_field type="dropdown" mandatory="true"><name>bin</name><title>Bin</title>'
        + '<values type="array" key="value"><value></value></values></custom_field>'
        + '<custom_field type="multidropdown" mandatory="true"><name>tags</name><title>Tags</title>'
        + '<values type="array" key="value"><value></value></values></custom_field>'
        + '</custom_fields>'

    function test_previewControlsAreRedWhileTheDefaultIsMissing_data() {
        return [{ tag: "drop-down", row: 0, control: "valuePreviewBox" },
                { tag: "multiple choice", row: 1, control: "valuePreviewMultiBox" }]
    }

    function test_previewControlsAreRedWhileTheDefaultIsMissing(data) {
        verify(TestImages.load(CT.model, TestImages.image(TestImages.preferencesXml("4.10", "",
                                                                                    autoProcess + defaultsMissing))))
        var widget = createTemporaryObject(widgetComponent, testCase)
        waitForRendering(widget)
        tryCompare(widget.table, "rows", 2)
        verify(CT.model.validity.customFieldTabInvalid)
        mouseClick(findAll(widget.table, "previewModeButton", [])[data.row])
        var control = findAll(widget.table, data.control, []).filter(function (c) { return c.visible })[0]
        verify(control)
        verify(control.erroneous)
        control.forceActiveFocus()
        verify(!control.erroneous)
        elsewhere.forceActiveFocus()
        verify(control.erroneous)
    }

    function test_anEmptyPreviewSaysSo() {
        verify(TestImages.loadVersion(CT.model, "4.10"))
        var widget = createTemporaryObject(widgetComponent, testCase)
        compare(find(widget, "previewButton").enabled, false)
        widget.previewDialog.open()
        tryCompare(widget.previewDialog, "opened", true)
        verify(find(widget.previewDialog.perDriveView, "emptyText").visible)
        widget.previewDialog.close()
        tryCompare(widget.previewDialog, "visible", false)
    }

    TextInput { id: elsewhere }

    // As an image may hold them: a drop-down without a marked default, a
    // repeated option, two fields of one title, a title with blanks around it.
    readonly property string uncanonicalFields:
        '<custom_fields type="array" key="custom_field">'
        + '<custom_field type="dropdown"><name>colour</name><title>Colour</title>'
        + '<values type="array" key="value"><value>Red</value><value>Green</value></values></custom_field>'
        + '<custom_field type="multidropdown" mandatory="true"><name>size</name><title>Colour</title>'
        + '<values type="array" key="value"><value selected="true">S</value><value>S</value><value>M</value></values>'
        + '</custom_field>'
        + '<custom_field type="input" hint="h" pattern="^.*$"><name>site</name><title> Site </title><value> x </value>'
        + '</custom_field>'
        + '</custom_fields>'

    // Tabbing through every cell of every row, then switching the language,
    // leaves the fields as they were loaded.
    function test_focusPassAndLanguageSwitchWriteNothing() {
        var url = TestImages.image(TestImages.preferencesXml("4.10", "", autoProcess + uncanonicalFields))
        var saved = Support.savedPreferences(testCase, TestImages, CT.model, url, widgetComponent, function (widget) {
            waitForRendering(widget)
            tryCompare(widget.table, "rows", 3)
            var names = ["titleField", "typeBox", "valueField", "requiredBox", "perDriveBox", "lockedBox",
                         "patternField", "hintField"]
            var cells = []
            for (var i = 0; i < names.length; ++i)
                cells = cells.concat(findAll(widget.table, names[i], []))
            compare(cells.length, 3 * names.length)
            Support.passThrough(cells, elsewhere)
            CT.locale = "de_DE"
            CT.locale = "en_US"
        })
        verify(saved)
        verify(saved[0].indexOf("<value>Red</value>") >= 0, saved[0])
        verify(saved[0].indexOf("<title> Site </title>") >= 0, saved[0])
        compare(saved[1], saved[0])
    }
}
