import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

CTGroupBox {
    id: widget

    title: qsTr("Power saving settings")

    // The box before its text, as in every group.
    CTCheckBox {
        objectName: "spinDownIdleDisks"
        checked: CT.model.spinDownIdleDisk.enabled
        onToggled: CT.model.spinDownIdleDisk.enabled = checked
        text: qsTr("Spin down idle disks")
    }
}
