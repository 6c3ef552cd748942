import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// The hardware tests the external device service runs on the Chromebooks it
// serves: the section's switch and one row per test. Chromebook tests are
// never required, so the table has no such column.
CTGroupBox {
    id: widget

    readonly property QtObject tests: CT.model.externalDeviceService.chromebookHdwTests
    readonly property bool perDriveReport: CT.model.report.perDrive
    // The pass count takes the range of the boot configuration's memory test.
    readonly property QtObject bootingParams: CT.model.bootingParams

    function setPasses(count) {
        tests.memory.passes = count
        if (count === 0)
            tests.memory.params.required = false
        tests.memory.params.enabled = count !== 0
    }

    title: qsTr("Chromebook hardware test settings")

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            objectName: "enable"
            text: qsTr("Enable")
            checked: widget.tests.enabled
            enabled: CT.model.hasImage && widget.perDriveReport
            onToggled: widget.tests.enabled = checked
        }

        CTHardwareTestTable {
            showsRequired: false
            enabled: CT.model.hasImage && widget.tests.enabled

            CTHardwareTestRow {
                objectName: "battery"
                text: qsTr("Battery capacity")
                test: widget.tests.battery.params
                showsRequired: false

                CTSliderWithTextField {
                    id: batteryThreshold
                    objectName: "threshold"
                    width: Theme.defaultControlWidth
                    from: widget.tests.battery.minThreshold
                    to: widget.tests.battery.maxThreshold
                    unit: "%"
                    enabled: widget.tests.battery.params.enabled
                    // A moved slider assigns its own value, which ends a plain
                    // binding; the Binding keeps the slider following the model.
                    value: widget.tests.battery.threshold
                    onValueChanged: if (value !== widget.tests.battery.threshold) widget.tests.battery.threshold = value
                    Binding { target: batteryThreshold; property: "value"; value: widget.tests.battery.threshold }
                }
            }

            CTHardwareTestRow {
                objectName: "batteryDischarge"
                text: qsTr("Battery discharge")
                test: widget.tests.batteryDischarge.battery.params
                showsRequired: false

                CTSliderWithTextField {
                    id: dischargeThreshold
                    objectName: "threshold"
                    width: Theme.defaultControlWidth
                    from: widget.tests.batteryDischarge.battery.minThreshold
                    to: widget.tests.batteryDischarge.battery.maxThreshold
                    unit: "p.p."
                    enabled: widget.tests.batteryDischarge.battery.params.enabled
                    value: widget.tests.batteryDischarge.battery.threshold
                    onValueChanged: if (value !== widget.tests.batteryDischarge.battery.threshold)
                                        widget.tests.batteryDischarge.battery.threshold = value
                    Binding {
                        target: dischargeThreshold
                        property: "value"
                        value: widget.tests.batteryDischarge.battery.threshold
                    }
                }

                CTSliderWithTextField {
                    id: dischargeDuration
                    objectName: "duration"
                    width: Theme.defaultControlWidth
                    from: widget.tests.batteryDischarge.minDuration
                    to: widget.tests.batteryDischarge.maxDuration
                    unit: "min"
                    enabled: widget.tests.batteryDischarge.battery.params.enabled
                    value: widget.tests.batteryDischarge.duration
                    onValueChanged: if (value !== widget.tests.batteryDischarge.duration)
                                        widget.tests.batteryDischarge.duration = value
                    Binding { target: dischargeDuration; property: "value"; value: widget.tests.batteryDischarge.duration }
                }
            }

            CTHardwareTestRow {
                objectName: "cpu"
                text: qsTr("CPU")
                test: widget.tests.cpu
                showsRequired: false
            }

            CTHardwareTestRow {
                objectName: "display"
                text: qsTr("Display")
                test: widget.tests.display
                showsRequired: false
            }

            CTHardwareTestRow {
                objectName: "keyboard"
                text: qsTr("Keyboard")
                test: widget.tests.keyboard.params
                showsRequired: false
            }

            CTHardwareTestRow {
                function switchTest(on) {
                    if (!on)
                        widget.setPasses(0)
                    else if (widget.tests.memory.passes === 0)
                        widget.setPasses(widget.tests.memory.defPasses)
                    else
                        widget.tests.memory.params.enabled = true
                }

                objectName: "memory"
                text: qsTr("Memory")
                test: widget.tests.memory.params
                showsRequired: false

                CTSliderWithTextField {
                    id: passes
                    objectName: "passes"
                    width: Theme.defaultControlWidth
                    from: widget.bootingParams.minMemtest
                    to: widget.bootingParams.maxMemtest
                    value: widget.tests.memory.passes
                    onValueChanged: if (value !== widget.tests.memory.passes) widget.setPasses(value)
                    Binding { target: passes; property: "value"; value: widget.tests.memory.passes }
                }
            }

            CTHardwareTestRow {
                objectName: "pointingDevices"
                text: qsTr("Pointer device")
                test: widget.tests.pointingDevices
                showsRequired: false
            }

            CTHardwareTestRow {
                objectName: "webcam"
                text: qsTr("Webcam")
                test: widget.tests.webcam
                showsRequired: false
            }
        }
    }
}
