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

        Row {
            spacing: Theme.spacingL

            CTLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Username")
            }

            CTEncryptedTextField {
                objectName: "username"
                ancestorFlickable: widget.parentFlickable
                text: widget.proxy.username.text
                encrypted: widget.proxy.username.encrypted
                onEditingFinished: if (edited) widget.proxy.username.text = text
            }
        }

        Row {
            spacing: Theme.spacingL

            CTLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Password")
            }

            CTEncryptedTextField {
                objectName: "password"
                ancestorFlickable: widget.parentFlickable
                text: widget.proxy.password.text
                encrypted: widget.proxy.password.encrypted
                onEditingFinished: if (edited) widget.proxy.password.text = text
            }
        }
    }
}
