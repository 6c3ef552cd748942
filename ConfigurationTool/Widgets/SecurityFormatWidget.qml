import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// Formatting drives after erasure, and with which file system.
CTGroupBox {
    id: widget

    title: qsTr("Format settings")

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            objectName: "formatDisk"
            text: qsTr("Format drive after erasure")
            checked: CT.model.formatDisk.enabled
            onToggled: CT.model.formatDisk.enabled = checked
        }

        CTFormRow {
            text: qsTr("File system type")

            CTComboBox {
                id: fileSystem
                objectName: "fileSystemType"
                enabled: CT.model.formatDisk.enabled
                model: [qsTr("exFAT"), qsTr("FAT32"), qsTr("NTFS")]
                selectedIndex: CT.model.formatDisk.fsType
                onActivated: CT.model.formatDisk.fsType = index
            }
        }
    }
}
