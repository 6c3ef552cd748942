import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// Whether the booted product offers to clear the TPM at start-up.
CTGroupBox {
    id: widget

    readonly property var tpmClear: CT.model.guiSettings.tpmClear

    title: qsTr("Trusted Platform Module")

    Column {
        spacing: Theme.spacingM

        Row {
            spacing: Theme.spacingL

            CTLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Clear TPM at startup")
            }

            CTComboBox {
                id: clearTpm
                objectName: "clearTpm"
                model: [qsTr("Yes, proceed"), qsTr("No, skip")]
                currentIndex: widget.tpmClear.defaultFocusOnProceed ? 0 : 1
                onActivated: {
                    widget.tpmClear.defaultFocusOnProceed = index === 0
                    if (index === 0)
                        CT.model.warningMessageRequested(qsTr("Warning: Turning on this option can result in irreversible data damage, a cleared TPM may prevent recovering data from the drive, be careful! This can also result in a machine reboot."))
                }
            }
        }

        Row {
            spacing: Theme.spacingL

            CTCheckBox {
                objectName: "timeoutEnabled"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Timeout (seconds)")
                width: 1.3 * Theme.defaultControlWidth
                checked: widget.tpmClear.timeoutEnabled
                onToggled: widget.tpmClear.timeoutEnabled = checked
            }

            CTSliderWithTextField {
                id: timeout
                objectName: "timeout"
                enabled: widget.tpmClear.timeoutEnabled
                from: widget.tpmClear.minTimeout
                to: widget.tpmClear.maxTimeout
                onValueChanged: if (value !== widget.tpmClear.timeout) widget.tpmClear.timeout = value
            }
        }
    }

    Binding { target: timeout; property: "value"; value: widget.tpmClear.timeout }

    Connections {
        target: CT
        function onLocaleChanged() {
            clearTpm.currentIndex = Qt.binding(function () { return widget.tpmClear.defaultFocusOnProceed ? 0 : 1 })
        }
    }
}
