import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// How much of the drives the verification product reads back.
CTGroupBox {
    id: widget

    // The user-interface settings model; its row stays hidden while it is absent.
    readonly property var guiSettings: CT.model.guiSettings

    title: qsTr("Verification settings")

    Column {
        spacing: Theme.spacingM

        Row {
            spacing: Theme.spacingL
            visible: widget.guiSettings !== undefined

            CTLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Select drives randomly")
            }

            CTSliderWithTextField {
                objectName: "driveSelectPercent"
                from: 1
                to: 100
                unit: "%"
                value: widget.guiSettings !== undefined ? widget.guiSettings.driveSelectPercent : 1
                onValueChanged: if (widget.guiSettings !== undefined) widget.guiSettings.driveSelectPercent = value
            }
        }
    }
}
