import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon

// Remote control of the booted product over VNC: a viewer connects to the
// product, or the product connects out to a repeater, which must be named.
CTGroupBox {
    id: widget

    readonly property var vnc: CT.model.vncRemote
    readonly property bool repeater: vnc.mode === ImagePreferences.VNCRT_REPEATER

    title: qsTr("VNC remote control")

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            objectName: "enabled"
            text: qsTr("Enabled")
            checked: widget.vnc.enabled
            onToggled: widget.vnc.enabled = checked
        }

        Column {
            spacing: Theme.spacingM
            enabled: widget.vnc.enabled

            CTFormRow {
                text: qsTr("Mode")

                CTComboBox {
                    id: mode
                    objectName: "mode"
                    model: [qsTr("VNC Viewer"), qsTr("VNC Repeater")]
                    selectedIndex: widget.vnc.mode
                    onActivated: widget.vnc.mode = index
                }
            }

            CTFormRow {
                visible: widget.repeater
                text: qsTr("Hostname / IP")

                CTHostnameTextField {
                    id: repeaterHostnameField
                    objectName: "repeaterHostname"
                    ancestorFlickable: widget.parentFlickable
                    maximumLength: 255
                    text: widget.vnc.repeaterHostname
                    errorHint: {
                        var hint = ""
                        if (widget.repeater && enabled && text === "")
                            hint = CTCommon.getRequiredFieldText()
                        else if (widget.repeater && widget.enabled && text !== "" && !acceptableInput)
                            hint = qsTr("Please enter valid hostname or IPv4 address")
                        return hint
                    }
                    CTValidityReport {
                        valid: repeaterHostnameField.errorHint === ""
                        report: CT.model.validity.setVNCRemoteRepeaterHostnameValid
                    }
                    erroneous: errorHint !== "" && !hideToolTip
                    onEditingFinished: widget.vnc.repeaterHostname = text
                }
            }

            CTFormRow {
                text: qsTr("Port")

                CTRangeTextField {
                    objectName: "port"
                    ancestorFlickable: widget.parentFlickable
                    from: widget.vnc.minPort
                    to: widget.vnc.maxPort
                    text: String(widget.vnc.port)
                    // Text that is no port gives undefined, which resets the
                    // field to the stored port.
                    onActiveFocusChanged: widget.vnc.port = getValue()
                }
            }

            CTFormRow {
                text: qsTr("Password")
                optional: true

                CTEncryptedTextField {
                    objectName: "password"
                    ancestorFlickable: widget.parentFlickable
                    maximumLength: 255
                    secret: widget.vnc.password
                }
            }
        }
    }
}
