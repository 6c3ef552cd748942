import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

CTGroupBox {
    id: widget

    title: qsTr("Show more")

    Column {
        spacing: Theme.spacingM

        // The verification product shows no partitions.
        CTCheckBox {
            objectName: "showPartitions"
            visible: !CT.model.verifierMode
            text: qsTr("Show drive partitions")
            checked: CT.model.guiSettings.showPartitions
            onToggled: CT.model.guiSettings.showPartitions = checked
        }

        CTCheckBox {
            objectName: "showRemovableDevices"
            text: qsTr("Show removable flash devices")
            checked: CT.model.guiSettings.showRemovableDevices
            onToggled: CT.model.guiSettings.showRemovableDevices = checked
        }
    }
}
