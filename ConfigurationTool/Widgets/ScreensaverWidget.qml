import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// The booted product's screensaver: a time-out of 0 switches it off.
CTGroupBox {
    id: widget

    readonly property var screensaver: CT.model.guiSettings.screensaver

    title: qsTr("Screensaver settings")

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            id: enable
            objectName: "enable"
            text: qsTr("Enable")
            enabled: CT.model.hasImage
            checked: widget.screensaver.timeout > 0
            onToggled: {
                if (checked && widget.screensaver.timeout === 0)
                    widget.screensaver.timeout = 30
                else if (!checked && widget.screensaver.timeout !== 0)
                    widget.screensaver.timeout = 0
            }
        }

        CTFormRow {
            text: qsTr("Timeout (seconds)")

            CTRangeTextField {
                objectName: "timeout"
                ancestorFlickable: widget.parentFlickable
                enabled: CT.model.hasImage && enable.checked
                from: widget.screensaver.minTimeout
                to: widget.screensaver.maxTimeout
                text: widget.screensaver.timeout
                // The model corrects what lies outside the range and answers
                // with the stored time, which the field then shows.
                onActiveFocusChanged: if (!isNaN(currentIntValue)) widget.screensaver.timeout = currentIntValue
            }
        }

        CTCheckBox {
            objectName: "showExceptions"
            text: qsTr("Notification of exceptions")
            enabled: CT.model.hasImage
            checked: widget.screensaver.showExceptions
            onToggled: widget.screensaver.showExceptions = checked
        }
    }
}
