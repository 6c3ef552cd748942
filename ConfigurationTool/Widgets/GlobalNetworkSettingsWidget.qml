import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// Switches that span the wired and the wireless network, the external device
// service and the report.
CTGroupBox {
    id: widget

    readonly property bool anyNetwork: CT.model.network.enabled || CT.model.wireless.enabled

    title: qsTr("Global network settings")

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            id: disableNetwork
            objectName: "disableNetwork"
            text: qsTr("Disable network entirely")
            checked: !widget.anyNetwork
            // Without any network the external device service has nothing to
            // reach its devices through, and SSH nothing to listen on.
            onToggled: {
                if (checked) {
                    CT.model.network.enabled = false
                    CT.model.network.sshd = false
                    CT.model.wireless.enabled = false
                    CT.model.externalDeviceService.enabled = false
                } else if (!CT.model.wireless.enabled) {
                    CT.model.network.enabled = true
                }
                checked = Qt.binding(function () { return !widget.anyNetwork })
            }
        }

        CTCheckBox {
            id: sshd
            objectName: "sshd"
            text: qsTr("Enable SSH connections")
            enabled: CT.model.hasImage && widget.anyNetwork
            checked: CT.model.network.sshd
            onToggled: {
                CT.model.network.sshd = checked
                checked = Qt.binding(function () { return CT.model.network.sshd })
            }
        }

        CTCheckBox {
            id: networkInfo
            objectName: "networkInfo"
            text: qsTr("Report network information")
            checked: CT.model.report.networkInfo
            onToggled: {
                CT.model.report.networkInfo = checked
                checked = Qt.binding(function () { return CT.model.report.networkInfo })
            }
        }
    }
}
