import QtQuick 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// The hardware tests the booted product runs on the machine: the section's
// switch and one row per test that the image's version knows, with the
// settings some tests take.
CTGroupBox {
    id: widget

    readonly property QtObject tests: CT.model.hdwTests
    readonly property bool perDriveReport: CT.model.report.perDrive
    readonly property bool workflowProcess: CT.model.selectedProcessId === ImagePreferences.PRT_WORKFLOW
    // The memory test's count belongs to the boot configuration.
    readonly property QtObject bootingParams: CT.model.bootingParams
    readonly property int memtest: bootingParams.memtest

    function versionAtLeast(version) {
        return CT.model.version.greaterThanOrEqual(version)
    }

    // A workflow runs the automatic tests only.
    function requiredEditable(test) {
        return CT.model.hasImage && (test.isAuto || !workflowProcess)
    }

    function setMemtest(count) {
        bootingParams.memtest = count
        if (count === 0)
            tests.memory.params.required = false
        tests.memory.params.enabled = count !== 0
    }

    title: qsTr("Hardware test settings")

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            objectName: "enable"
            text: qsTr("Enable")
            checked: widget.tests.enabled
            enabled: CT.model.hasImage && !widget.perDriveReport
            onToggled: widget.tests.enabled = checked
        }

        CTHardwareTestTable {
            enabled: CT.model.hasImage && widget.tests.enabled

            CTBatteryTestRow {
                battery: widget.tests.battery
                requiredEditable: widget.requiredEditable(test)
            }

            CTBatteryDischargeTestRow {
                shown: widget.versionAtLeast("3.5.0")
                discharge: widget.tests.batteryDischarge
                requiredEditable: widget.requiredEditable(test)
            }

            CTHardwareTestRow {
                objectName: "biosLogo"
                shown: widget.versionAtLeast("4.3.0")
                text: qsTr("BIOS logo")
                test: widget.tests.biosLogo
                requiredEditable: widget.requiredEditable(test)
            }

            CTHardwareTestRow {
                objectName: "cpu"
                text: qsTr("CPU")
                test: widget.tests.cpu
                requiredEditable: widget.requiredEditable(test)
            }

            CTHardwareTestRow {
                objectName: "display"
                text: qsTr("Display")
                test: widget.tests.display
                requiredEditable: widget.requiredEditable(test)
            }

            CTHardwareTestRow {
                id: keyboardRow

                readonly property var formFactors: ["compact", "full"]
                // The layouts by their names in the window's language.
                readonly property var layouts: {
                    var names = widget.tests.keyboard.supportedLayouts
                    var list = Object.keys(names).map(function (key) {
                        return { key: key, text: qsTranslate("KeyboardLayouts", names[key]) }
                    })
                    list.sort(function (a, b) { return a.text.localeCompare(b.text) })
                    return list
                }

                objectName: "keyboard"
                text: qsTr("Keyboard")
                test: widget.tests.keyboard.params
                requiredEditable: widget.requiredEditable(test)

                CTComboBox {
                    objectName: "formFactor"
                    visible: widget.versionAtLeast("4.8.0")
                    enabled: widget.tests.keyboard.params.enabled
                    width: Theme.defaultControlWidth / 2
                    model: [qsTr("Compact"), qsTr("Full size")]
                    selectedIndex: keyboardRow.formFactors.indexOf(widget.tests.keyboard.formFactor)
                    onActivated: widget.tests.keyboard.formFactor = keyboardRow.formFactors[index]
                }

                CTComboBox {
                    objectName: "layout"
                    visible: widget.versionAtLeast("4.8.0")
                    enabled: widget.tests.keyboard.params.enabled
                    textRole: "text"
                    model: keyboardRow.layouts
                    selectedIndex: keyboardRow.layouts.map(function (layout) { return layout.key })
                                                     .indexOf(widget.tests.keyboard.language)
                    onActivated: widget.tests.keyboard.language = keyboardRow.layouts[index].key
                }
            }

            CTHardwareTestRow {
                id: memoryRow

                function switchTest(on) {
                    if (!on)
                        widget.setMemtest(0)
                    else if (widget.memtest === 0)
                        widget.setMemtest(widget.bootingParams.defMemtest)
                    else
                        widget.tests.memory.params.enabled = true
                }

                objectName: "memory"
                text: qsTr("Memory")
                test: widget.tests.memory.params
                requiredEditable: widget.requiredEditable(test)

                CTSliderWithTextField {
                    objectName: "passes"
                    width: memoryRow.settingWidth
                    from: widget.bootingParams.minMemtest
                    to: widget.bootingParams.maxMemtest
                    target: widget.bootingParams
                    targetProperty: "memtest"
                    onEdited: widget.setMemtest(value)
                }
            }

            CTHardwareTestRow {
                objectName: "microphone"
                shown: widget.versionAtLeast("4.7.0")
                text: qsTr("Microphone")
                test: widget.tests.microphone
                requiredEditable: widget.requiredEditable(test)
            }

            CTHardwareTestRow {
                objectName: "motherboard"
                text: qsTr("Motherboard")
                test: widget.tests.motherboard
                requiredEditable: widget.requiredEditable(test)
            }

            CTHardwareTestRow {
                id: networkRow

                function switchTest(on) {
                    widget.tests.network.params.enabled = on
                    if (!on)
                        widget.tests.network.targets = ""
                }

                objectName: "network"
                shown: widget.versionAtLeast("4.7.0")
                text: qsTr("Network")
                test: widget.tests.network.params
                requiredEditable: widget.requiredEditable(test)

                CTIPAddressTextField {
                    id: targets
                    objectName: "targets"
                    multiple: true
                    width: 1.5 * Theme.defaultControlWidth
                    ancestorFlickable: widget.parentFlickable
                    maximumLength: 255
                    placeholderText: qsTr("Optional IP addresses to ping")
                    errorHint: qsTr("Please enter optional IP addresses to ping separated by a space")
                    enabled: widget.tests.network.params.enabled
                    text: widget.tests.network.targets
                    erroneous: networkRow.shown && enabled && !acceptableInput
                    onEditingFinished: widget.tests.network.targets = text
                    CTValidityReport {
                        valid: !targets.erroneous
                        report: CT.model.validity.setHardwareTestNetworkValid
                    }
                }
            }

            CTHardwareTestRow {
                id: opticalRow
                objectName: "opticalDevices"
                text: qsTr("Optical drive")
                test: widget.tests.opticalDevices.params
                requiredEditable: widget.requiredEditable(test)

                KM_CheckBox {
                    objectName: "write"
                    text: qsTr("Write")
                    enabled: opticalRow.test.enabled && opticalRow.requiredEditable
                    checked: widget.tests.opticalDevices.writeTestEnabled
                    onToggled: widget.tests.opticalDevices.writeTestEnabled = checked
                }
                KM_CheckBox {
                    objectName: "read"
                    text: qsTr("Read")
                    enabled: opticalRow.test.enabled && opticalRow.requiredEditable
                    checked: widget.tests.opticalDevices.readTestEnabled
                    onToggled: widget.tests.opticalDevices.readTestEnabled = checked
                }
                KM_CheckBox {
                    objectName: "blank"
                    text: qsTr("Blank")
                    enabled: opticalRow.test.enabled && opticalRow.requiredEditable
                    checked: widget.tests.opticalDevices.blankTestEnabled
                    onToggled: widget.tests.opticalDevices.blankTestEnabled = checked
                }
            }

            CTHardwareTestRow {
                objectName: "sound"
                text: qsTr("PC speaker")
                test: widget.tests.sound
                requiredEditable: widget.requiredEditable(test)
            }

            CTHardwareTestRow {
                objectName: "pointingDevices"
                text: qsTr("Pointer device")
                test: widget.tests.pointingDevices
                requiredEditable: widget.requiredEditable(test)
            }

            CTHardwareTestRow {
                objectName: "simPresence"
                shown: widget.versionAtLeast("4.5.0")
                text: qsTr("SIM presence")
                test: widget.tests.simPresence
                requiredEditable: widget.requiredEditable(test)
            }

            CTHardwareTestRow {
                objectName: "speaker"
                shown: widget.versionAtLeast("4.7.0")
                text: qsTr("Speaker")
                test: widget.tests.speaker
                requiredEditable: widget.requiredEditable(test)
            }

            CTHardwareTestRow {
                objectName: "touchscreen"
                shown: widget.versionAtLeast("4.6.0")
                text: qsTr("Touchscreen")
                test: widget.tests.touchscreen
                requiredEditable: widget.requiredEditable(test)
            }

            CTHardwareTestRow {
                id: usbRow
                objectName: "usbPorts"
                shown: widget.versionAtLeast("3.2.0")
                text: qsTr("USB ports")
                test: widget.tests.usbPorts.params
                requiredEditable: widget.requiredEditable(test)

                KM_CheckBox {
                    objectName: "write"
                    text: qsTr("Write")
                    enabled: usbRow.test.enabled && usbRow.requiredEditable
                    checked: widget.tests.usbPorts.writeTestEnabled
                    onToggled: widget.tests.usbPorts.writeTestEnabled = checked
                }
                KM_CheckBox {
                    objectName: "read"
                    text: qsTr("Read")
                    enabled: usbRow.test.enabled && usbRow.requiredEditable
                    checked: widget.tests.usbPorts.readTestEnabled
                    onToggled: widget.tests.usbPorts.readTestEnabled = checked
                }
            }

            CTHardwareTestRow {
                objectName: "webcam"
                text: qsTr("Webcam")
                test: widget.tests.webcam
                requiredEditable: widget.requiredEditable(test)
            }

            CTHardwareTestRow {
                objectName: "wifi"
                text: qsTr("Wi-Fi")
                test: widget.tests.wifi
                requiredEditable: widget.requiredEditable(test)
            }
        }
    }
}
