import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon
import Orvik 1.0

// The HTTP proxy the booted product connects through.
CTGroupBox {
    id: widget

    readonly property var proxy: CT.model.proxy

    function hostnameError() {
        return address.text !== "" && !address.acceptableInput
                ? qsTr("Please enter valid hostname or IPv4 address") : ""
    }

    function portError() {
        var error = port.getBaseErrorHint()
        if (error === "" && port.text === "" && address.text !== "")
            error = CTCommon.getRequiredFieldText()
        return error
    }

    title: qsTr("Proxy")

    Column {
        spacing: Theme.spacingM

        CTFormRow {
            text: qsTr("Hostname / IP")

            CTHostnameTextField {
                id: address
                objectName: "address"
                ancestorFlickable: widget.parentFlickable
                maximumLength: 255
                text: widget.proxy.address
                errorHint: widget.hostnameError()
                CTValidityReport {
                    valid: address.errorHint === ""
                    report: CT.model.validity.setNetworkProxyHostnameValid
                }
                erroneous: errorHint !== "" && !hideToolTip
                onEditingFinished: widget.proxy.address = text
            }
        }

        CTFormRow {
            text: qsTr("Port")

            CTRangeTextField {
                id: port
                objectName: "port"
                ancestorFlickable: widget.parentFlickable
                isOptional: true
                from: widget.proxy.minPort
                to: widget.proxy.maxPort
                text: widget.proxy.port
                errorHint: widget.portError()
                CTValidityReport {
                    valid: port.errorHint === ""
                    report: CT.model.validity.setNetworkProxyPortValid
                }
                // The model keeps its port for text that is no number and
                // answers with what it holds, which the field then shows.
                onActiveFocusChanged: widget.proxy.port = text
            }
        }

        CTFormRow {
            text: qsTr("Username")

            CTEncryptedTextField {
                objectName: "username"
                ancestorFlickable: widget.parentFlickable
                secret: widget.proxy.username
            }
        }

        CTFormRow {
            text: qsTr("Password")

            CTEncryptedTextField {
                objectName: "password"
                ancestorFlickable: widget.parentFlickable
                secret: widget.proxy.password
            }
        }
    }
}
