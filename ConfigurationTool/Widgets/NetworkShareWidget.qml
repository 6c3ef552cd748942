import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon

// A network share the booted product can use. Host and path make sense only
// together, and a share that is named needs credentials; a secret the image
// holds encrypted counts as given. Each check reports its result to the
// validity manager; a field that takes no input holds no error.
CTGroupBox {
    id: widget

    readonly property var share: CT.model.networkShare
    readonly property bool named: hostname.text !== "" || path.text !== ""

    function credentialHint(field, secret) {
        return field.enabled && field.text === "" && !secret.encrypted && named
            ? CTCommon.getRequiredFieldText() : ""
    }

    title: qsTr("Network share")

    Column {
        spacing: Theme.spacingM

        CTFormRow {
            text: qsTr("Hostname / IP")

            CTHostnameTextField {
                id: hostname
                objectName: "hostname"
                ancestorFlickable: widget.parentFlickable
                maximumLength: 255
                text: widget.share.hostname
                errorHint: {
                    var hint = ""
                    if (enabled && text === "" && path.text !== "")
                        hint = CTCommon.getRequiredFieldText()
                    else if (enabled && text !== "" && !acceptableInput)
                        hint = qsTr("Please enter valid hostname or IPv4 address")
                    return hint
                }
                CTValidityReport {
                    valid: hostname.errorHint === ""
                    report: CT.model.validity.setNetworkShareHostnameValid
                }
                erroneous: errorHint !== "" && !hideToolTip
                onEditingFinished: widget.share.hostname = text
            }
        }

        CTFormRow {
            text: qsTr("Path")

            CTTextField {
                id: path
                objectName: "path"
                ancestorFlickable: widget.parentFlickable
                maximumLength: 255
                text: widget.share.path
                errorHint: {
                    var hint = enabled && text === "" && hostname.text !== "" ? CTCommon.getRequiredFieldText() : ""
                    return hint
                }
                CTValidityReport {
                    valid: path.errorHint === ""
                    report: CT.model.validity.setNetworkSharePathValid
                }
                erroneous: errorHint !== "" && !hideToolTip
                onEditingFinished: widget.share.path = text
            }
        }

        CTFormRow {
            enabled: CT.model.hasImage
            text: qsTr("Username")

            CTEncryptedTextField {
                id: username
                objectName: "username"
                ancestorFlickable: widget.parentFlickable
                maximumLength: widget.share.maxUsernameLength
                secret: widget.share.username
                errorHint: widget.credentialHint(username, widget.share.username)
                CTValidityReport {
                    valid: username.errorHint === ""
                    report: CT.model.validity.setNetworkShareUsernameValid
                }
                erroneous: errorHint !== "" && !hideToolTip
            }
        }

        CTFormRow {
            enabled: CT.model.hasImage
            text: qsTr("Password")

            CTEncryptedTextField {
                id: password
                objectName: "password"
                ancestorFlickable: widget.parentFlickable
                maximumLength: widget.share.maxPasswordLength
                secret: widget.share.password
                errorHint: widget.credentialHint(password, widget.share.password)
                CTValidityReport {
                    valid: password.errorHint === ""
                    report: CT.model.validity.setNetworkSharePasswordValid
                }
                erroneous: errorHint !== "" && !hideToolTip
            }
        }

        CTFormRow {
            text: qsTr("Domain")
            optional: true

            CTTextField {
                objectName: "domain"
                ancestorFlickable: widget.parentFlickable
                maximumLength: 255
                text: widget.share.domain
                onEditingFinished: widget.share.domain = text
            }
        }

        CTFormRow {
            text: qsTr("Protocol")

            CTComboBox {
                objectName: "protocol"
                model: widget.share.protocols.options
                selectedIndex: widget.share.protocols.selectedId
                onActivated: widget.share.protocols.selectedId = index
            }
        }
    }
}
