import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// The security options against the real controller and images made with xorriso.
TestCase {
    id: testCase
    name: "SecurityOptionWidget"
    when: windowShown
    visible: true
    width: 1200
    height: 900

    Component { id: widgetComponent; SecurityOptionWidget {} }
    Component { id: spyComponent; SignalSpy {} }

    // A (minimum 1), B (NIST Clear, minimum 10, static pattern), C (IEEE Purge,
    // default 100), D disabled.
    readonly property string erasureStandards: "<erasure_standards type=\"array\" key=\"standard\">"
        + "<standard selected=\"true\" enabled=\"true\" id=\"gost\" name=\"A\"/>"
        + "<standard enabled=\"true\" id=\"nist_clear\" name=\"B\" pattern=\"0x00\" pattern_type=\"static\"/>"
        + "<standard enabled=\"true\" id=\"ieee_purge\" name=\"C\"/>"
        + "<standard enabled=\"false\" id=\"dod\" name=\"D\"/></erasure_standards>"
    readonly property string verifierStandards: "<verification_standards type=\"array\" key=\"standard\">"
        + "<standard selected=\"true\" enabled=\"true\" id=\"all_bytes_same\" name=\"R\" pattern=\"0xFF\"/>"
        + "</verification_standards>"

    function load(sections) {
        verify(TestImages.loadVersion(CT.model, "4.10", sections))
        var widget = createTemporaryObject(widgetComponent, testCase)
        verify(widget)
        return widget
    }

    function warnings() {
        return createTemporaryObject(spyComponent, testCase,
                                     { target: CT.model, signalName: "warningMessageRequested" })
    }

    function typeInto(item, text) {
        item.forceActiveFocus()
        item.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
        keyClick(Qt.Key_Return)
    }

    function test_choosingAStandardWithAnotherShareWarnsOnceWithThePercentage() {
        var widget = load(erasureStandards + "<erasure><verification>5</verification></erasure>")
        var combo = Support.findByName(widget, "standard")
        compare(combo.count, 3)
        compare(combo.currentIndex, 0)
        var spy = warnings()
        combo.activated(2)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0],
                "The verification percentage was set to the selected erasure standard default value (100%)")
        compare(CT.model.erasure.verification, 100)
        compare(Support.findByName(widget, "verification").value, 100)
        combo.activated(2)
        compare(spy.count, 1)
    }

    function test_thresholdsWriteOnLeavingTheFieldAndWarn() {
        var widget = load(erasureStandards
                          + "<erasure><fail_on_read_errors threshold=\"3\">true</fail_on_read_errors>"
                          + "<fail_on_erasure_errors threshold=\"3\">true</fail_on_erasure_errors></erasure>")
        var spy = warnings()
        var readErrors = Support.findByName(widget, "failOnReadErrors")
        typeInto(readErrors.field, "50")
        compare(CT.model.erasure.failOnReadErrors.threshold, 50)
        compare(spy.count, 1)
        verify(spy.signalArguments[0][0].indexOf("read errors threshold") > 0)
        // Over the limit the field only shows its hint; nothing is written.
        typeInto(readErrors.field, "5000")
        compare(readErrors.field.errorHint, "Please enter a value between 1 and 1000")
        readErrors.box.forceActiveFocus()
        compare(CT.model.erasure.failOnReadErrors.threshold, 50)
        compare(readErrors.field.text, "50")

        var writeErrors = Support.findByName(widget, "failOnErasureErrors")
        mouseClick(writeErrors.box)
        compare(CT.model.erasure.failOnErasureErrors.value, false)
        compare(spy.count, 2)
        verify(spy.signalArguments[1][0].indexOf("write errors threshold") > 0)
    }

    function test_timeoutWarnsWhenSwitchedOn() {
        var widget = load(erasureStandards)
        var spy = warnings()
        var timeout = Support.findByName(widget, "failOnTimeout")
        mouseClick(timeout.box)
        compare(CT.model.erasure.failOnTimeout.value, true)
        compare(spy.count, 1)
        mouseClick(timeout.box)
        compare(spy.count, 1)
    }

    function test_remappedCountCheckFollowsTheCount() {
        var widget = load(erasureStandards + "<erasure><remapped threshold=\"0\">true</remapped>"
                          + "<fail_on_remapped_sectors>true</fail_on_remapped_sectors></erasure>")
        var box = Support.findByName(widget, "remappedThresholdEnabled")
        compare(box.checked, false)
        mouseClick(box)
        compare(CT.model.erasure.remapped.threshold, 1)
        typeInto(Support.findByName(widget, "remappedThresholdField"), "0")
        compare(CT.model.erasure.remapped.threshold, 0)
        compare(box.checked, false)
        mouseClick(Support.findByName(widget, "remapped"))
        compare(CT.model.erasure.remapped.value, false)
        compare(CT.model.erasure.failOnRemappedSectors, false)
        verify(!box.enabled)
    }

    function test_patternIsCheckedAndWrittenPadded() {
        var widget = load(erasureStandards)
        Support.findByName(widget, "standard").activated(1)
        var pattern = Support.findByName(widget, "pattern")
        verify(pattern.enabled)
        compare(pattern.text, "0x00")
        typeInto(pattern, "0x1g")
        verify(pattern.erroneous)
        compare(pattern.errorHint, "Please enter a value between 0x00 and 0xFFFFFFFF")
        verify(CT.model.validity.securityTabInvalid)
        verify(!CT.model.validity.canSave)
        typeInto(pattern, "abc")
        compare(pattern.text, "0xABC")
        compare(CT.model.erasureStandards.selected.pattern, "0x0ABC")
        verify(!CT.model.validity.securityTabInvalid)
        Support.findByName(widget, "standard").activated(0)
        verify(!pattern.enabled)
        compare(pattern.text, "")
        verify(!CT.model.validity.securityTabInvalid)
    }

    function test_verificationProductShowsItsOwnStandardsAndHidesErasureRows() {
        var widget = load(verifierStandards)
        verify(CT.model.verifierMode)
        compare(Support.findByName(widget, "standard").count, 1)
        verify(!Support.findByName(widget, "removeHiddenAreas").visible)
        verify(!Support.findByName(widget, "failOnErasureErrors").visible)
        verify(Support.findByName(widget, "failOnReadErrors").visible)
        compare(Support.findByName(widget, "pattern").text, "0xFF")
    }

    function test_reloadedLimitsLeaveTheLoadedShares() {
        var widget = load("<erasure_standards type=\"array\" key=\"standard\">"
                          + "<standard selected=\"true\" enabled=\"true\" id=\"km_ssd\" name=\"K\"/></erasure_standards>"
                          + "<erasure><verification>100</verification><max_simultaneous_erasures>3</max_simultaneous_erasures></erasure>")
        compare(CT.model.erasure.minVerification, 100)
        verify(TestImages.loadVersion(CT.model, "4.10",
                                      erasureStandards + "<erasure><verification>5</verification></erasure>"))
        compare(CT.model.erasure.verification, 5)
        compare(Support.findByName(widget, "verification").value, 5)
        verify(TestImages.loadVersion(CT.model, "4.10", "<erasure_standards type=\"array\" key=\"standard\">"
                          + "<standard selected=\"true\" enabled=\"true\" id=\"km_ssd\" name=\"K\"/></erasure_standards>"
                          + "<erasure><verification>100</verification></erasure>"))
        compare(CT.model.erasure.verification, 100)
        compare(Support.findByName(widget, "verification").value, 100)
    }

    function loadVersion(version, sections) {
        verify(TestImages.loadVersion(CT.model, version, sections))
        var widget = createTemporaryObject(widgetComponent, testCase)
        verify(widget)
        return widget
    }

    function sidBlockSettings(console, proceed, timeoutEnabled, timeout) {
        return "<settings><gui><erasure_console>" + console + "</erasure_console>"
            + "<disable_sid_block_authentication><timeout enabled=\"" + timeoutEnabled + "\">" + timeout + "</timeout>"
            + "<default_focus_on_proceed>" + proceed + "</default_focus_on_proceed>"
            + "</disable_sid_block_authentication></gui></settings>"
    }

    // The rows over the user-interface settings and the report follow the
    // image's version.
    function test_settingsRowsFollowTheVersion_data() {
        return [{ tag: "3.9", version: "3.9", sidBlock: false, locked: false, driveLife: false },
                { tag: "4.0", version: "4.0", sidBlock: false, locked: true, driveLife: false },
                { tag: "4.5", version: "4.5", sidBlock: true, locked: true, driveLife: false },
                { tag: "4.6", version: "4.6", sidBlock: true, locked: true, driveLife: true },
                { tag: "4.10", version: "4.10", sidBlock: true, locked: true, driveLife: true }]
    }

    function test_settingsRowsFollowTheVersion(data) {
        var widget = loadVersion(data.version, erasureStandards)
        compare(Support.findByName(widget, "sidBlock").parent.visible, data.sidBlock)
        compare(Support.findByName(widget, "sidBlockTimeout").parent.visible, data.sidBlock)
        compare(Support.findByName(widget, "erasureSettingsLocked").visible, data.locked)
        compare(Support.findByName(widget, "driveLifeEstimation").visible, data.driveLife)
        verify(Support.findByName(widget, "driveLifeEstimation").enabled)
    }

    function test_sidBlockShowsTheDocument() {
        var widget = load(erasureStandards + sidBlockSettings("local", true, true, 120))
        var combo = Support.findByName(widget, "sidBlock")
        var box = Support.findByName(widget, "sidBlockTimeoutEnabled")
        var timeout = Support.findByName(widget, "sidBlockTimeout")
        compare(combo.currentIndex, 0)
        verify(combo.enabled)
        verify(box.checked)
        verify(box.enabled)
        compare(timeout.value, 120)
        verify(timeout.enabled)
        CT.model.guiSettings.sidBlock.timeoutEnabled = false
        verify(!box.checked)
        verify(!timeout.enabled)
        CT.model.guiSettings.sidBlock.timeout = 300
        compare(timeout.value, 300)
    }

    function test_sidBlockEdits() {
        var widget = load(erasureStandards + sidBlockSettings("local", false, false, 0))
        var spy = warnings()
        var combo = Support.findByName(widget, "sidBlock")
        combo.activated(0)
        compare(CT.model.guiSettings.sidBlock.defaultFocusOnProceed, true)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "Warning! Turning on this option can result in a machine reboot before the user disables the Block SID Authentication.")
        combo.activated(1)
        compare(CT.model.guiSettings.sidBlock.defaultFocusOnProceed, false)
        compare(spy.count, 1)
        mouseClick(Support.findByName(widget, "sidBlockTimeoutEnabled"))
        compare(CT.model.guiSettings.sidBlock.timeoutEnabled, true)
        var timeout = Support.findByName(widget, "sidBlockTimeout")
        verify(timeout.enabled)
        timeout.value = 45
        compare(CT.model.guiSettings.sidBlock.timeout, 45)
    }

    // The management console answers the dialog itself, so its rows are locked.
    function test_sidBlockIsLockedForTheManagementConsole() {
        var widget = load(erasureStandards + "<processes type=\"array\" key=\"process\"><process selected=\"true\">manual"
                          + "</process></processes>" + sidBlockSettings("mc", true, false, 50))
        compare(CT.model.guiSettings.erasureConsole.selectedTypeId, ImagePreferences.ECT_MC)
        verify(!Support.findByName(widget, "sidBlock").enabled)
        verify(!Support.findByName(widget, "sidBlockTimeoutEnabled").enabled)
        verify(!Support.findByName(widget, "sidBlockTimeout").enabled)
        compare(Support.findByName(widget, "sidBlock").currentIndex, 1)
    }

    function test_lockAndDriveLifeEstimation_data() {
        return [{ tag: "erasure", standards: erasureStandards, lockText: "Lock the erasure settings" },
                { tag: "verification", standards: verifierStandards, lockText: "Lock the verification settings" }]
    }

    function test_lockAndDriveLifeEstimation(data) {
        var widget = load(data.standards + "<settings><gui><erasure_settings locked=\"true\"/></gui></settings>"
                          + "<report><drive_life_estimation>true</drive_life_estimation></report>")
        var lock = Support.findByName(widget, "erasureSettingsLocked")
        var life = Support.findByName(widget, "driveLifeEstimation")
        compare(lock.text, data.lockText)
        verify(lock.checked)
        verify(life.checked)
        mouseClick(lock)
        compare(CT.model.guiSettings.erasureSettings.locked, false)
        mouseClick(life)
        compare(CT.model.report.driveLifeEstimation, false)
        CT.model.report.driveLifeEstimation = true
        verify(life.checked)
    }

    TextInput { id: elsewhere }

    // Written by hand, not in the form the field writes; the chosen standard
    // of the second document is disabled.
    readonly property string handWrittenPattern: "<erasure_standards type=\"array\" key=\"standard\">"
        + "<standard enabled=\"true\" id=\"gost\" name=\"A\"/>"
        + "<standard selected=\"true\" enabled=\"true\" id=\"nist_clear\" name=\"B\" pattern=\"0xabc\" pattern_type=\"static\"/>"
        + "</erasure_standards>"
    readonly property string disabledChoice: "<erasure_standards type=\"array\" key=\"standard\">"
        + "<standard enabled=\"true\" id=\"gost\" name=\"A\"/>"
        + "<standard enabled=\"true\" id=\"ieee_purge\" name=\"C\"/>"
        + "<standard selected=\"true\" enabled=\"false\" id=\"nist_clear\" name=\"B\" pattern=\"0x00\" pattern_type=\"static\"/>"
        + "</erasure_standards>"

    // Passing the focus through every field, pressing Return in the pattern
    // field without typing and switching the language leave the document as
    // it was loaded.
    function test_focusPassAndLanguageSwitchWriteNothing_data() {
        return [{ tag: "hand-written pattern", sections: handWrittenPattern },
                { tag: "disabled standard chosen", sections: disabledChoice }]
    }

    function test_focusPassAndLanguageSwitchWriteNothing(data) {
        var url = TestImages.image(TestImages.preferencesXml("4.10", data.sections
            + "<erasure><action_if_not_possible>fail</action_if_not_possible><drive_self_test>2</drive_self_test>"
            + "<verification>30</verification><max_simultaneous_erasures>7</max_simultaneous_erasures></erasure>"))
        var saved = Support.savedPreferences(testCase, TestImages, CT.model, url, widgetComponent, function (widget) {
            var pattern = Support.findByName(widget, "pattern")
            pattern.forceActiveFocus()
            keyClick(Qt.Key_Return)
            var names = ["standard", "patternType", "pattern", "actionIfNotPossible", "remappedThresholdEnabled",
                         "remappedThresholdField", "driveSelfTestType", "verification", "maxSimultaneousErasures",
                         "sidBlock", "sidBlockTimeoutEnabled", "sidBlockTimeout"]
            var fields = []
            for (var i = 0; i < names.length; ++i) {
                var item = Support.findByName(widget, names[i])
                verify(item, names[i])
                fields.push(item)
            }
            var thresholds = ["failOnErasureErrors", "failOnReadErrors", "failOnLowErasureSpeed", "failOnTimeout"]
            for (var j = 0; j < thresholds.length; ++j) {
                var row = Support.findByName(widget, thresholds[j])
                fields.push(row.box, row.field)
            }
            Support.passThrough(fields, elsewhere)
            CT.locale = "de_DE"
            CT.locale = "en_US"
        })
        verify(saved)
        compare(saved[1], saved[0])
    }

    // The box cannot show a disabled standard among the enabled ones; it shows
    // none rather than one that would not be saved.
    function test_disabledChosenStandardIsShownAsNone() {
        var widget = load(disabledChoice)
        var standard = Support.findByName(widget, "standard")
        compare(standard.count, 2)
        compare(standard.currentIndex, -1)
        compare(standard.displayText, "")
        CT.locale = "de_DE"
        CT.locale = "en_US"
        compare(standard.currentIndex, -1)
    }

    function test_typedPatternIsWrittenInItsForm() {
        var widget = load(handWrittenPattern)
        var pattern = Support.findByName(widget, "pattern")
        compare(pattern.text, "0xabc")
        typeInto(pattern, "abc")
        compare(CT.model.erasureStandards.selected.pattern, "0x0ABC")
    }
}
