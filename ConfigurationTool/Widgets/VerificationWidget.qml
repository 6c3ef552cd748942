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

            // A moved slider assigns its own value, which ends a plain binding;
            // the Binding keeps it following the model.
            CTSliderWithTextField {
                id: driveSelectPercent
                objectName: "driveSelectPercent"
                from: 1
                to: 100
                unit: "%"
                value: widget.guiSettings.driveSelectPercent
                onValueChanged: widget.guiSettings.driveSelectPercent = value
            }
        }
    }

    Binding { target: driveSelectPercent; property: "value"; value: widget.guiSettings.driveSelectPercent }
}
