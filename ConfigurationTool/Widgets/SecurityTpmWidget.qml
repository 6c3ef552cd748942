import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// Whether the booted product offers to clear the TPM at start-up.
CTGroupBox {
    id: widget

    title: qsTr("Trusted Platform Module")

    CTProceedDialogRows {
        dialog: CT.model.guiSettings.tpmClear
        text: qsTr("Clear TPM at startup")
        proceedWarning: qsTr("Warning: Turning on this option can result in irreversible data damage, a cleared TPM may prevent recovering data from the drive, be careful! This can also result in a machine reboot.")
        choiceName: "clearTpm"
    }
}
