import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// Storage controllers: how RAID volumes are shown and the dialog that offers
// to reconfigure a controller's mode.
CTGroupBox {
    id: widget

    readonly property var raid: CT.model.raid
    readonly property var controllerMode: CT.model.guiSettings.controllerMode
    readonly property bool knowsControllerMode: CT.model.version.greaterThanOrEqual("4.4.0")

    title: qsTr("Storage controller options")

    Column {
        spacing: Theme.spacingM

        // Logical disks only matter while controllers pass their drives through
        // and the process reports once for the whole machine.
        Row {
            spacing: Theme.spacingL
            enabled: widget.raid.enablePassthrough && !CT.model.report.perDrive

            CTLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Logical disk (RAID)")
            }

            CTComboBox {
                id: logicalDisks
                objectName: "logicalDisks"
                model: [qsTr("Show"), qsTr("Remove")]
                currentIndex: widget.raid.showLogicalDisks ? 0 : 1
                onActivated: widget.raid.showLogicalDisks = index === 0
            }
        }

        Row {
            spacing: Theme.spacingL
            visible: widget.knowsControllerMode

            CTLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Reconfigure controller mode")
            }

            CTComboBox {
                id: reconfigure
                objectName: "reconfigureControllerMode"
                model: [qsTr("Yes, proceed"), qsTr("No, skip")]
                currentIndex: widget.controllerMode.defaultFocusOnProceed ? 0 : 1
                onActivated: {
                    widget.controllerMode.defaultFocusOnProceed = index === 0
                    if (index === 0)
                        CT.model.warningMessageRequested(qsTr("Warning! Turning on this option improves the access to the physical drives allowing a higher erasure success rate. But it can also result in irreversible data loss, reconfiguring the controller mode may prevent recovering data from the drives. Activating this setting may also reboot the machine."))
                }
            }
        }

        Row {
            spacing: Theme.spacingL
            visible: widget.knowsControllerMode

            CTCheckBox {
                objectName: "timeoutEnabled"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Timeout (seconds)")
                width: 1.3 * Theme.defaultControlWidth
                checked: widget.controllerMode.timeoutEnabled
                onToggled: widget.controllerMode.timeoutEnabled = checked
            }

            CTSliderWithTextField {
                id: timeout
                objectName: "timeout"
                enabled: widget.controllerMode.timeoutEnabled
                from: widget.controllerMode.minTimeout
                to: widget.controllerMode.maxTimeout
                onValueChanged: if (value !== widget.controllerMode.timeout) widget.controllerMode.timeout = value
            }
        }
    }

    Binding { target: timeout; property: "value"; value: widget.controllerMode.timeout }

    Connections {
        target: CT
        function onLocaleChanged() {
            logicalDisks.currentIndex = Qt.binding(function () { return widget.raid.showLogicalDisks ? 0 : 1 })
            reconfigure.currentIndex = Qt.binding(function () {
                return widget.controllerMode.defaultFocusOnProceed ? 0 : 1
            })
        }
    }
}
