import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// How the booted product lays out the drives it shows.
CTGroupBox {
    id: widget

    title: qsTr("Device view")

    Row {
        spacing: Theme.spacingL

        CTLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Device view by default")
        }

        CTComboBox {
            id: view
            objectName: "deviceView"
            model: [qsTr("List"), qsTr("Grid")]
            currentIndex: CT.model.guiSettings.erasureViewIdx
            onActivated: CT.model.guiSettings.erasureViewIdx = index
        }
    }

    // New texts reset the box's index; it finds the stored view again.
    Connections {
        target: CT
        function onLocaleChanged() {
            view.currentIndex = Qt.binding(function () { return CT.model.guiSettings.erasureViewIdx })
        }
    }
}
