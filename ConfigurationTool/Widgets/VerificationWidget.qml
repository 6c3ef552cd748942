import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// How much of the drives the verification product reads back.
CTGroupBox {
    id: widget

    readonly property var guiSettings: CT.model.guiSettings

    title: qsTr("Verification settings")

    Column {
        spacing: Theme.spacingM

        CTFormRow {
            text: qsTr("Select drives randomly")

            CTSliderWithTextField {
                objectName: "driveSelectPercent"
                from: 1
                to: 100
                unit: "%"
                target: widget.guiSettings
                targetProperty: "driveSelectPercent"
            }
        }
    }
}
