import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon
import Orvik 1.0

// The wireless network: its name, whether it hides it, and its key.
CTGroupBox {
    id: widget

    readonly property var wireless: CT.model.wireless

    // What is wrong with the key for the chosen key management, or "". Lengths
    // count the characters the field shows.
    function passwordError() {
        var error = ""
        if (CT.model.hasImage && wireless.enabled) {
            var length = password.text.length
            var keyMgmt = wireless.keyMgmt
            if (length === 0) {
                if (!wireless.password.encrypted && keyMgmt === ImagePreferences.WKET_WEP)
                    error = CTCommon.getRequiredFieldText()
            } else if (keyMgmt === ImagePreferences.WKET_WEP) {
                if ([wireless.wep64PasswordLength, wireless.wep128PasswordLength, wireless.wep152PasswordLength,
                     wireless.wep256PasswordLength].indexOf(length) < 0)
                    error = qsTr("Please enter %1 (64-bit WEP), %2 (128-bit WEP), %3 (152-bit WEP) or %4 (256-bit WEP) characters")
                        .arg(wireless.wep64PasswordLength).arg(wireless.wep128PasswordLength)
                        .arg(wireless.wep152PasswordLength).arg(wireless.wep256PasswordLength)
            } else if (keyMgmt === ImagePreferences.WKET_WPAPSK) {
                error = lengthError(length, wireless.minWpaPskPasswordLength, wireless.maxWpaPskPasswordLength)
            } else if (keyMgmt === ImagePreferences.WKET_WPAEAP) {
                error = lengthError(length, wireless.minWpaEapPasswordLength, wireless.maxWpaEapPasswordLength)
            }
        }
        return error
    }

    function lengthError(length, from, to) {
        return length >= from && length <= to ? "" : qsTr("Please enter between %1 and %2 characters").arg(from).arg(to)
    }

    title: qsTr("Wireless")

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            objectName: "wirelessEnabled"
            text: qsTr("Wireless enabled")
            checked: widget.wireless.enabled
            onToggled: {
                widget.wireless.enabled = checked
                checked = Qt.binding(function () { return widget.wireless.enabled })
            }
        }

        Column {
            spacing: Theme.spacingM
            enabled: widget.wireless.enabled

            CTFormRow {
                text: qsTr("Encryption type")

                // An encrypted key cannot be measured against another key
                // management: a new key has to be typed first.
                CTComboBox {
                    objectName: "encryptionType"
                    enabled: !widget.wireless.password.encrypted
                    model: [qsTr("none"), "WEP", "WPA-PSK", "WPA-EAP"]
                    selectedIndex: widget.wireless.keyMgmt
                    onActivated: widget.wireless.keyMgmt = index
                }
            }

            CTFormRow {
                text: qsTr("Hidden SSID")

                CTComboBox {
                    objectName: "hiddenSsid"
                    model: [qsTr("No"), qsTr("Yes")]
                    selectedIndex: widget.wireless.scanSsid ? 1 : 0
                    onActivated: widget.wireless.scanSsid = index === 1
                }
            }

            CTFormRow {
                text: qsTr("Wlan SSID")

                CTEncryptedTextField {
                    objectName: "ssid"
                    ancestorFlickable: widget.parentFlickable
                    maximumLength: widget.wireless.maxSsidLength
                    secret: widget.wireless.ssid
                }
            }

            CTFormRow {
                text: qsTr("Password")

                CTEncryptedTextField {
                    id: password
                    objectName: "password"
                    ancestorFlickable: widget.parentFlickable
                    enabled: CT.model.hasImage && widget.wireless.keyMgmt !== ImagePreferences.WKET_NONE
                    maximumLength: widget.wireless.maxWpaPskPasswordLength
                    secret: widget.wireless.password
                    errorHint: widget.passwordError()
                    CTValidityReport {
                        valid: password.errorHint === ""
                        report: CT.model.validity.setWirelessPasswordValid
                    }
                    erroneous: errorHint !== "" && !hideToolTip
                }
            }
        }
    }
}
