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

        Row {
            spacing: Theme.spacingL

            CTLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("File system type")
            }

            CTComboBox {
                id: fileSystem
                objectName: "fileSystemType"
                enabled: CT.model.formatDisk.enabled
                model: [qsTr("exFAT"), qsTr("FAT32"), qsTr("NTFS")]
                currentIndex: CT.model.formatDisk.fsType
                onActivated: CT.model.formatDisk.fsType = index
            }
        }
    }

    // The names are built anew in the new language, which resets the choice.
    Connections {
        target: CT
        function onLocaleChanged() {
            fileSystem.currentIndex = Qt.binding(function () { return CT.model.formatDisk.fsType })
        }
    }
}
