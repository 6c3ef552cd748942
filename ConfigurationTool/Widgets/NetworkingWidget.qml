import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon
import Orvik 1.0

// The wired network: DHCP or a static address, the interface choice and the VLAN.
CTGroupBox {
    id: widget

    readonly property var network: CT.model.network
    // The static address has to be complete only where it is used.
    readonly property bool staticAddressChecked: CT.model.hasImage && network.enabled && !network.dhcp

    // The error of a required IPv4 field; reported as the field's validity.
    function requiredAddressError(field) {
        return staticAddressChecked && (field.text === "" || !field.acceptableInput)
                ? CTCommon.getRequiredFieldText() : ""
    }

    title: qsTr("Networking")

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            objectName: "wiredEnabled"
            text: qsTr("Wired enabled")
            checked: widget.network.enabled
            onToggled: {
                widget.network.enabled = checked
                checked = Qt.binding(function () { return widget.network.enabled })
            }
        }

        Column {
            spacing: Theme.spacingM
            enabled: widget.network.enabled

            CTCheckBox {
                objectName: "dhcp"
                text: qsTr("dhcp").toUpperCase()
                checked: widget.network.dhcp
                // An address obtained by DHCP replaces the static one, which
                // then must not linger in the document.
                onToggled: {
                    widget.network.dhcp = checked
                    if (checked) {
                        widget.network.address = ""
                        widget.network.mask = ""
                        widget.network.gateway = ""
                        widget.network.dns1 = ""
                        widget.network.dns2 = ""
                    }
                    checked = Qt.binding(function () { return widget.network.dhcp })
                }
            }

            CTFormRow {
                visible: CT.model.version.greaterThanOrEqual("4.4.0")
                text: qsTr("Interface selection")

                CTComboBox {
                    objectName: "interfaceSelection"
                    model: [qsTr("First suitable interface"), qsTr("Loop until connect to TLV")]
                    selectedIndex: widget.network.nicLooping ? 1 : 0
                    onActivated: widget.network.nicLooping = index === 1
                }
            }

            Column {
                spacing: Theme.spacingM
                enabled: !widget.network.dhcp

                CTFormRow {
                    text: qsTr("IP address")

                    CTIPAddressTextField {
                        id: address
                        objectName: "address"
                        ancestorFlickable: widget.parentFlickable
                        text: widget.network.address
                        errorHint: widget.requiredAddressError(address)
                        CTValidityReport {
                            valid: address.errorHint === ""
                            report: CT.model.validity.setNetworkingIPAddressValid
                        }
                        erroneous: errorHint !== "" && !hideToolTip
                        onEditingFinished: widget.network.address = text
                    }
                }

                CTFormRow {
                    text: qsTr("Subnet mask")

                    CTIPAddressTextField {
                        id: mask
                        objectName: "mask"
                        ancestorFlickable: widget.parentFlickable
                        text: widget.network.mask
                        errorHint: widget.requiredAddressError(mask)
                        CTValidityReport {
                            valid: mask.errorHint === ""
                            report: CT.model.validity.setNetworkingSubnetMaskValid
                        }
                        erroneous: errorHint !== "" && !hideToolTip
                        onEditingFinished: widget.network.mask = text
                    }
                }

                CTFormRow {
                    text: qsTr("Default gateway")

                    CTIPAddressTextField {
                        objectName: "gateway"
                        ancestorFlickable: widget.parentFlickable
                        text: widget.network.gateway
                        onEditingFinished: widget.network.gateway = text
                    }
                }

                CTFormRow {
                    text: qsTr("dns1").toUpperCase()

                    CTIPAddressTextField {
                        objectName: "dns1"
                        ancestorFlickable: widget.parentFlickable
                        text: widget.network.dns1
                        onEditingFinished: widget.network.dns1 = text
                    }
                }

                CTFormRow {
                    text: qsTr("dns2").toUpperCase()

                    CTIPAddressTextField {
                        objectName: "dns2"
                        ancestorFlickable: widget.parentFlickable
                        text: widget.network.dns2
                        onEditingFinished: widget.network.dns2 = text
                    }
                }
            }

            CTFormRow {
                visible: CT.model.version.greaterThanOrEqual("3.9.0")
                text: qsTr("Vlan").toUpperCase()

                CTRangeTextField {
                    objectName: "vlan"
                    ancestorFlickable: widget.parentFlickable
                    isOptional: true
                    from: widget.network.minVlanId
                    to: widget.network.maxVlanId
                    text: widget.network.vlanId
                    // The model keeps its value for text that is no number and
                    // answers with what it holds, which the field then shows.
                    onActiveFocusChanged: widget.network.vlanId = text
                }
            }
        }
    }
}
