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

            CTBatteryTestRow {
                battery: widget.tests.battery
                showsRequired: false
            }

            CTBatteryDischargeTestRow {
                discharge: widget.tests.batteryDischarge
                showsRequired: false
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
                id: memoryRow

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
                    objectName: "passes"
                    width: memoryRow.settingWidth
                    from: widget.bootingParams.minMemtest
                    to: widget.bootingParams.maxMemtest
                    target: widget.tests.memory
                    targetProperty: "passes"
                    onEdited: widget.setPasses(value)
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
