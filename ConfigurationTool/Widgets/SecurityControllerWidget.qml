import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// Storage controllers: how RAID volumes are shown and the dialog that offers
// to reconfigure a controller's mode.
CTGroupBox {
    id: widget

    readonly property var raid: CT.model.raid
    readonly property var controllerMode: CT.model.guiSettings.controllerMode
    readonly property bool knowsControllerMode: CT.model.version.greaterThanOrEqual("4.4.0")

    title: qsTr("Storage controller options")

    Column {
        spacing: Theme.spacingM

        // Logical disks only matter while controllers pass their drives through
        // and the process reports once for the whole machine.
        CTFormRow {
            enabled: widget.raid.enablePassthrough && !CT.model.report.perDrive
            text: qsTr("Logical disk (RAID)")

            CTComboBox {
                objectName: "logicalDisks"
                model: [qsTr("Show"), qsTr("Remove")]
                selectedIndex: widget.raid.showLogicalDisks ? 0 : 1
                onActivated: widget.raid.showLogicalDisks = index === 0
            }
        }

        CTProceedDialogRows {
            visible: widget.knowsControllerMode
            dialog: widget.controllerMode
            text: qsTr("Reconfigure controller mode")
            proceedWarning: qsTr("Warning! Turning on this option improves the access to the physical drives allowing a higher erasure success rate. But it can also result in irreversible data loss, reconfiguring the controller mode may prevent recovering data from the drives. Activating this setting may also reboot the machine.")
            choiceName: "reconfigureControllerMode"
        }
    }
}
