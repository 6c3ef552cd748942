import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon
import "qrc:/Assets/Libs/Auth.js" as CTAuth

// How the booted product reaches the management console. Each field's check
// shows its error and reports it to the validity manager; a field that takes
// no input holds no error.
CTGroupBox {
    id: widget

    readonly property var mc: CT.model.mc

    title: qsTr("Kelmora Management Console")

    Column {
        spacing: Theme.spacingM

        CTFormRow {
            text: qsTr("Mode")

            CTComboBox {
                objectName: "mode"
                enabled: CT.model.hasImage
                model: [qsTr("Embedded"), qsTr("External")]
                selectedIndex: widget.mc.local ? 0 : 1
                onActivated: widget.mc.local = index === 0
            }
        }

        CTFormRow {
            enabled: !widget.mc.local
            text: qsTr("Hostname / IP")

            CTTextField {
                id: hostname
                objectName: "hostname"
                ancestorFlickable: widget.parentFlickable
                validator: RegularExpressionValidator { regularExpression: new RegExp(widget.mc.hostnameRegEx) }
                text: widget.mc.hostname
                errorHint: {
                    var hint = enabled && text !== "" && !acceptableInput
                        ? qsTr("Please enter valid hostname or IPv4 address") : ""
                    return hint
                }
                CTValidityReport {
                    valid: hostname.errorHint === ""
                    report: CT.model.validity.setMCHostnameValid
                }
                erroneous: errorHint !== "" && !hideToolTip
                onEditingFinished: widget.mc.hostname = text
            }
        }

        CTFormRow {
            enabled: !widget.mc.local
            text: qsTr("Port")

            CTRangeTextField {
                id: port
                objectName: "port"
                ancestorFlickable: widget.parentFlickable
                from: widget.mc.minPort
                to: widget.mc.maxPort
                isOptional: true
                text: widget.mc.port
                errorHint: {
                    var hint = getBaseErrorHint()
                    if (hint === "" && text === "" && hostname.text !== "")
                        hint = CTCommon.getRequiredFieldText()
                    if (!enabled)
                        hint = ""
                    return hint
                }
                CTValidityReport {
                    valid: port.errorHint === ""
                    report: CT.model.validity.setMCPortValid
                }
                // Text that is no port gives undefined, which resets the field
                // to the stored port.
                onActiveFocusChanged: widget.mc.port = getValue()
            }
        }

        CTFormRow {
            text: qsTr("https")
            label.font.capitalization: Font.AllUppercase

            CTComboBox {
                objectName: "https"
                enabled: false
                model: [qsTr("On")]
            }
        }

        CTFormRow {
            enabled: !widget.mc.local && CT.model.hasImage
            text: qsTr("Username")

            CTEncryptedTextField {
                id: username
                objectName: "username"
                ancestorFlickable: widget.parentFlickable
                maximumLength: widget.mc.maxUsernameLength
                secret: widget.mc.username
                errorHint: enabled ? CTAuth.getUsernameValidationErrorText(username, widget.mc) : ""
                CTValidityReport {
                    valid: username.errorHint === ""
                    report: CT.model.validity.setMCUsernameValid
                }
                erroneous: errorHint !== "" && !hideToolTip
            }
        }

        CTFormRow {
            enabled: !widget.mc.local && CT.model.hasImage
            text: qsTr("Password")

            CTEncryptedTextField {
                id: password
                objectName: "password"
                ancestorFlickable: widget.parentFlickable
                maximumLength: widget.mc.maxPasswordLength
                secret: widget.mc.password
                errorHint: enabled ? CTAuth.getPasswordValidationErrorText(username, password, widget.mc) : ""
                CTValidityReport {
                    valid: password.errorHint === ""
                    report: CT.model.validity.setMCPasswordValid
                }
                erroneous: errorHint !== "" && !hideToolTip
            }
        }

        CTFormRow {
            text: qsTr("Timeout (seconds)")

            CTRangeTextField {
                objectName: "timeout"
                ancestorFlickable: widget.parentFlickable
                from: widget.mc.minTimeout
                to: widget.mc.maxTimeout
                text: String(widget.mc.timeout)
                onActiveFocusChanged: widget.mc.timeout = getValue()
            }
        }

        CTCheckBox {
            objectName: "skipCertificateValidation"
            visible: CT.model.version.greaterThanOrEqual("3.8.0")
            enabled: CT.model.hasImage && widget.mc.allowRemoteCertificateValidation
            text: qsTr("Do not validate the remote certificate")
            checked: !widget.mc.validateRemoteCertificate
            onToggled: widget.mc.validateRemoteCertificate = !checked
        }
    }
}
