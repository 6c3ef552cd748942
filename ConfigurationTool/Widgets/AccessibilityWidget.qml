import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

CTGroupBox {
    id: widget

    readonly property var accessibility: CT.model.guiSettings.accessibility

    title: qsTr("Accessibility")

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            objectName: "screenReader"
            text: qsTr("Screen reader")
            checked: widget.accessibility.screenReaderEnabled
            onToggled: widget.accessibility.screenReaderEnabled = checked
        }

        CTFormRow {
            text: qsTr("Speaking rate")

            CTSliderWithTextField {
                objectName: "speakingRate"
                from: 0
                to: 100
                target: widget.accessibility
                targetProperty: "speakingRate"
            }
        }

        CTCheckBox {
            objectName: "keyEcho"
            text: qsTr("Key echo")
            checked: widget.accessibility.keyEchoEnabled
            onToggled: widget.accessibility.keyEchoEnabled = checked
        }
    }
}
