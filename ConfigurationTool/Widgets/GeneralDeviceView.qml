import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// How the booted product lays out the drives it shows.
CTGroupBox {
    id: widget

    title: qsTr("Device view")

    CTFormRow {
        text: qsTr("Device view by default")

        CTComboBox {
            id: view
            objectName: "deviceView"
            model: [qsTr("List"), qsTr("Grid")]
            selectedIndex: CT.model.guiSettings.erasureViewIdx
            onActivated: CT.model.guiSettings.erasureViewIdx = index
        }
    }
}
