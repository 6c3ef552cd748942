import QtQuick 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import ConfigurationTool.Dialogs 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon
import Orvik 1.0

// How drives are erased (or verified, for the verification product) and when
// the process counts as failed.
CTGroupBox {
    id: widget

    readonly property bool verifier: CT.model.verifierMode
    readonly property var erasure: CT.model.erasure
    readonly property var standards: verifier ? CT.model.verificationStandards : CT.model.erasureStandards
    readonly property var selectedStandard: standards.selected
    readonly property var guiSettings: CT.model.guiSettings
    readonly property var sidBlock: guiSettings.sidBlock
    // Where the product takes no pattern type, the erasure product takes no
    // pattern either; the verification product always takes one.
    readonly property bool patternTypeShown: versionAtLeast("4.8.0") && !verifier
    readonly property bool patternShown: verifier || patternTypeShown
    // The management console answers the SID-block dialog itself.
    readonly property bool sidBlockEditable: guiSettings.erasureConsole.selectedTypeId !== ImagePreferences.ECT_MC

    readonly property string writeErrorsWarning: qsTr("Warning: the purpose of write errors threshold is to stop the erasure if write errors are detected. If write errors happen the erasure will fail, whether the threshold is enabled or disabled: the threshold simply allows the erasure to fail quickly. Disabling the threshold (or setting high values) may result in erasures lasting for entire days and failing in the end.")
    readonly property string readErrorsWarning: qsTr("Warning: the purpose of read errors threshold is to stop the verification if read errors are detected. If read errors happen the verification will fail, whether the threshold is enabled or disabled: the threshold simply allows the verification to fail quickly. Disabling the threshold (or setting high values) may result in verifications lasting for entire days and failing in the end.")

    // Script imports are not reached from inside an inline component.
    function hintRoomBelow(item) {
        return CTHintRoom.below(item)
    }

    function warn(text) {
        CT.model.warningMessageRequested(text)
    }

    function versionAtLeast(version) {
        return CT.model.version.greaterThanOrEqual(version)
    }

    // The erasure standard brings its own verification share; the user hears
    // when the share changed.
    function changeStandard(change) {
        if (verifier) {
            change()
            return
        }
        var previous = erasure.verification
        change()
        CT.model.resetErasureVerification(previous)
    }

    title: qsTr("Security options")

    // A check box with a number field over one switch-with-threshold model.
    // As a count check (`countCheck`) the box is on while a count is set, 0
    // meaning no check, and the switch itself belongs to another row.
    component ThresholdRow: Row {
        id: row

        property var option
        property alias label: box.text
        property alias box: box
        property alias field: field
        property bool showFieldLabel: true
        property bool countCheck: false
        property bool available: true
        property alias boxName: box.objectName
        property alias fieldName: field.objectName
        signal switchedOff()
        signal switchedOn()
        signal thresholdWritten()

        function boxChecked() {
            return countCheck ? option.threshold > 0 : option.value
        }

        // Only a number the user changed is written; the row then shows the
        // model again.
        function commit() {
            if (field.hasValue() && field.getValue() !== option.threshold) {
                option.threshold = field.getValue()
                thresholdWritten()
            }
            field.text = Qt.binding(function () { return row.option.threshold })
            box.checked = Qt.binding(boxChecked)
        }

        // The box and the label stand centred on the field, above its hint's room.
        readonly property real fieldCentre: topPadding + (height - topPadding - bottomPadding) / 2

        spacing: Theme.spacingL
        bottomPadding: widget.hintRoomBelow(row)

        CTCheckBox {
            id: box
            y: row.fieldCentre - height / 2
            leftPadding: row.countCheck ? Theme.spacingL : 0
            width: 1.3 * Theme.defaultControlWidth
            checked: row.boxChecked()
            enabled: row.available
            onToggled: {
                if (row.countCheck) {
                    row.option.threshold = checked ? Math.max(row.option.threshold, 1) : 0
                    return
                }
                row.option.value = checked
                if (checked)
                    row.switchedOn()
                else
                    row.switchedOff()
            }
        }

        CTText {
            y: row.fieldCentre - height / 2
            visible: row.showFieldLabel
            enabled: field.enabled
            text: qsTr("Fail threshold")
        }

        CTRangeTextField {
            id: field
            ancestorFlickable: widget.parentFlickable
            from: row.option.minThreshold
            to: row.option.maxThreshold
            text: row.option.threshold
            enabled: row.available && box.checked
            onActiveFocusChanged: if (!activeFocus) row.commit()
            onEditingFinished: row.commit()
        }
    }

    Column {
        spacing: Theme.spacingM

        CTFormRow {
            text: widget.verifier ? qsTr("Verification standard") : qsTr("Erasure standard")

            CTComboBox {
                id: standardBox
                objectName: "standard"
                model: widget.standards.enabledNames
                selectedIndex: widget.standards.selectedEnabledId
                onActivated: {
                    var chosen = index
                    widget.changeStandard(function () { widget.standards.selectedEnabledId = chosen })
                }
            }

            // Beside the box it configures, and of its height.
            CTButton {
                objectName: "configureStandards"
                height: standardBox.height
                leftPadding: Theme.spacingM
                rightPadding: Theme.spacingM
                text: "..."
                onClicked: standardsPopup.open()
            }
        }

        CTFormRow {
            visible: widget.patternTypeShown
            text: qsTr("Overwriting pattern type")

            CTComboBox {
                objectName: "patternType"
                readonly property var types: ["static", "aperiodic_random"]
                model: [qsTr("Static"), qsTr("Aperiodic random")]
                selectedIndex: widget.selectedStandard ? types.indexOf(widget.selectedStandard.patternType) : -1
                enabled: widget.selectedStandard !== null && widget.selectedStandard.id === "nist_clear"
                onActivated: widget.selectedStandard.patternType = types[index]
            }
        }

        // Hidden, it takes no input: a stored pattern the field would refuse
        // must not keep the image from being saved.
        CTFormRow {
            visible: widget.patternShown
            enabled: widget.patternShown
            text: qsTr("Pattern")

            CTTextField {
                id: pattern
                objectName: "pattern"

                readonly property var standard: widget.selectedStandard
                readonly property bool applies: standard !== null
                                                && (standard.id === "all_bytes_same"
                                                    || (standard.id === "nist_clear" && standard.patternType === "static"))
                readonly property bool acceptable: /^0x[0-9a-fA-F]{1,8}$/.test(text)
                // Only a pattern the user typed is written, in the form the
                // field writes it; the stored text may be in any other form.
                property bool typed: false

                function storedText() {
                    return applies ? standard.pattern : ""
                }

                ancestorFlickable: widget.parentFlickable
                width: Theme.textFieldWidthXL
                maximumLength: 10
                enabled: applies
                text: storedText()
                erroneous: enabled && !acceptable
                errorHint: erroneous ? CTCommon.getRangeErrorText(NaN, "0x00", "0xFFFFFFFF") : ""
                onTextEdited: {
                    typed = true
                    var shown = "0x" + text.replace(/^0[xX]/, "").toUpperCase()
                    if (shown !== text) {
                        var at = cursorPosition + shown.length - text.length
                        text = shown
                        cursorPosition = Math.max(2, Math.min(at, text.length))
                    }
                }
                onEditingFinished: {
                    if (!typed || !applies || !acceptable)
                        return
                    var digits = text.substring(2).toUpperCase()
                    if (digits.length % 2 === 1)
                        digits = "0" + digits
                    standard.pattern = "0x" + digits
                }
                onActiveFocusChanged: {
                    if (!activeFocus) {
                        typed = false
                        text = Qt.binding(storedText)
                    }
                }

                CTValidityReport {
                    valid: !pattern.erroneous
                    report: CT.model.validity.setPatternValid
                }
            }
        }

        CTFormRow {
            visible: widget.versionAtLeast("4.5.0") && !widget.verifier
            text: qsTr("Action if erasure is not possible")

            CTComboBox {
                id: action
                objectName: "actionIfNotPossible"
                model: [qsTr("Interrupt process"), qsTr("Continue process and report failure")]
                selectedIndex: widget.erasure.actionIfNotPossible
                onActivated: widget.erasure.actionIfNotPossible = index
            }
        }

        CTCheckBox {
            objectName: "enforcedStandardRule"
            visible: !widget.verifier
            width: 2 * Theme.defaultControlWidth
            text: qsTr("Enforce Kelmora SSD method on SSDs")
            checked: widget.erasure.enforcedStandardRule
            enabled: widget.erasure.allowEnforcedStandardRuleEditing
            onToggled: widget.erasure.enforcedStandardRule = checked
        }

        CTCheckBox {
            objectName: "fallbackNistStandardRule"
            visible: !widget.verifier
            width: 2 * Theme.defaultControlWidth
            text: qsTr("Enable fallback from NIST Purge to NIST Clear")
            checked: widget.erasure.fallbackNistStandardRule
            enabled: widget.erasure.allowFallbackNistStandardRuleEditing
            onToggled: widget.erasure.fallbackNistStandardRule = checked
        }

        CTCheckBox {
            objectName: "useWriteSame"
            visible: (widget.versionAtLeast("4.10.0") && !widget.verifier) || !CT.model.hasImage
            width: 2 * Theme.defaultControlWidth
            text: qsTr("Use WRITE SAME command")
            checked: widget.erasure.useWriteSame
            onToggled: widget.erasure.useWriteSame = checked
        }

        ThresholdRow {
            objectName: "failOnErasureErrors"
            visible: !widget.verifier
            option: widget.erasure.failOnErasureErrors
            label: qsTr("Fail process if write errors")
            onSwitchedOff: widget.warn(widget.writeErrorsWarning)
            onThresholdWritten: if (option.threshold > 5) widget.warn(widget.writeErrorsWarning)
        }

        ThresholdRow {
            objectName: "failOnReadErrors"
            option: widget.erasure.failOnReadErrors
            label: qsTr("Fail process if read errors")
            onSwitchedOff: widget.warn(widget.readErrorsWarning)
            onThresholdWritten: if (option.threshold > 5) widget.warn(widget.readErrorsWarning)
        }

        CTCheckBox {
            objectName: "removeHiddenAreas"
            visible: !widget.verifier
            width: 2 * Theme.defaultControlWidth
            text: qsTr("Remove hidden areas")
            checked: widget.erasure.removeHiddenAreas
            onToggled: widget.erasure.removeHiddenAreas = checked
        }

        CTCheckBox {
            objectName: "remapped"
            visible: !widget.verifier
            width: 2 * Theme.defaultControlWidth
            text: qsTr("Erase remapped sectors")
            checked: widget.erasure.remapped.value
            onToggled: {
                widget.erasure.remapped.value = checked
                if (!checked) {
                    widget.erasure.remapped.threshold = 0
                    widget.erasure.failOnRemappedSectors = false
                }
            }
        }

        ThresholdRow {
            objectName: "remappedThreshold"
            visible: !widget.verifier
            option: widget.erasure.remapped
            countCheck: true
            available: widget.erasure.remapped.value
            showFieldLabel: false
            label: qsTr("Fail erasure if the number is too high")
            boxName: "remappedThresholdEnabled"
            fieldName: "remappedThresholdField"
        }

        CTCheckBox {
            objectName: "failOnRemappedSectors"
            visible: !widget.verifier
            leftPadding: Theme.spacingL
            width: 2 * Theme.defaultControlWidth
            text: qsTr("Fail erasure if unsuccessful")
            checked: widget.erasure.failOnRemappedSectors
            enabled: widget.erasure.remapped.value
            onToggled: widget.erasure.failOnRemappedSectors = checked
        }

        ThresholdRow {
            objectName: "failOnLowErasureSpeed"
            visible: widget.versionAtLeast("3.3.0")
            option: widget.erasure.failOnLowErasureSpeed
            showFieldLabel: false
            label: qsTr("Fail process if the speed is too low") + " " + qsTr("(MB/s)")
        }

        ThresholdRow {
            objectName: "failOnTimeout"
            visible: widget.versionAtLeast("4.6.0")
            option: widget.erasure.failOnTimeout
            showFieldLabel: false
            label: qsTr("Fail process by timeout (hours)")
            onSwitchedOn: widget.warn(qsTr("Be mindful that activating this setting can result in bricked drives if the process times out during a firmware-based erasure command."))
        }

        CTFormRow {
            text: qsTr("Execute self-tests on drives")

            CTComboBox {
                id: selfTest
                objectName: "driveSelfTestType"
                model: [qsTr("None"), qsTr("Short"), qsTr("Conveyance"), qsTr("Extended")]
                selectedIndex: widget.erasure.driveSelfTestType
                onActivated: widget.erasure.driveSelfTestType = index
            }
        }

        CTCheckBox {
            objectName: "failOnFailedSelfTest"
            leftPadding: Theme.spacingL
            width: 2 * Theme.defaultControlWidth
            text: qsTr("Fail process if unsuccessful")
            checked: widget.erasure.failOnFailedSelfTest
            enabled: widget.erasure.driveSelfTestType !== 0
            onToggled: widget.erasure.failOnFailedSelfTest = checked
        }

        CTFormRow {
            text: qsTr("Verification level")

            CTSliderWithTextField {
                objectName: "verification"
                from: 0
                to: widget.erasure.maxVerification
                min: widget.erasure.minVerification
                unit: "%"
                target: widget.erasure
                targetProperty: "verification"
            }
        }

        CTFormRow {
            visible: widget.versionAtLeast("3.3.0")
            text: qsTr("Simultaneous operations limit")

            CTSliderWithTextField {
                objectName: "maxSimultaneousErasures"
                from: widget.erasure.minMaxSimultaneousErasures
                to: widget.erasure.maxMaxSimultaneousErasures
                target: widget.erasure
                targetProperty: "maxSimultaneousErasures"
            }
        }

        CTProceedDialogRows {
            visible: widget.versionAtLeast("4.5.0")
            dialog: widget.sidBlock
            text: qsTr("Disable block SID authentication")
            proceedWarning: qsTr("Warning! Turning on this option can result in a machine reboot before the user disables the Block SID Authentication.")
            editable: widget.sidBlockEditable
            indentTimeout: true
            choiceName: "sidBlock"
            timeoutEnabledName: "sidBlockTimeoutEnabled"
            timeoutName: "sidBlockTimeout"
        }

        CTCheckBox {
            objectName: "preserveRecoveryPartition"
            visible: !widget.verifier
            width: 2 * Theme.defaultControlWidth
            text: qsTr("Preserve recovery partition")
            checked: widget.erasure.preserveRecoveryPartition
            onToggled: widget.erasure.preserveRecoveryPartition = checked
        }

        CTCheckBox {
            objectName: "storeErasureProgress"
            visible: !widget.verifier
            width: 2 * Theme.defaultControlWidth
            text: qsTr("Resume erasure if interrupted")
            checked: widget.erasure.storeErasureProgress
            onToggled: widget.erasure.storeErasureProgress = checked
        }

        CTCheckBox {
            objectName: "erasureSettingsLocked"
            visible: widget.versionAtLeast("4.0.0")
            width: 2 * Theme.defaultControlWidth
            text: widget.verifier ? qsTr("Lock the verification settings") : qsTr("Lock the erasure settings")
            checked: widget.guiSettings.erasureSettings.locked
            onToggled: widget.guiSettings.erasureSettings.locked = checked
        }

        CTCheckBox {
            objectName: "driveLifeEstimation"
            visible: widget.versionAtLeast("4.6.0")
            enabled: CT.model.hasImage
            width: 2 * Theme.defaultControlWidth
            text: qsTr("Estimate the remaining drive life")
            checked: CT.model.report.driveLifeEstimation
            onToggled: CT.model.report.driveLifeEstimation = checked
        }
    }

    CTErasureStandardListPopup {
        id: standardsPopup
        objectName: "standardsPopup"
        standardsModel: widget.standards
        verifier: widget.verifier
        onAccepted: {
            widget.changeStandard(function () { widget.standards.applyStandardsPendingData() })
            close()
        }
        onRejected: close()
        onClosed: widget.standards.dismissStandardsPendingData()
    }
}
