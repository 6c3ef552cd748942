import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon

// The fingerprint written onto erased drives and the sector it goes to.
CTGroupBox {
    id: widget

    readonly property var fingerprint: CT.model.fingerprint

    title: qsTr("Fingerprint settings")

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            objectName: "writeFingerprint"
            text: qsTr("Write fingerprint")
            enabled: CT.model.hasImage
            checked: widget.fingerprint.enabled
            onToggled: widget.fingerprint.enabled = checked
        }

        CTFormRow {
            text: qsTr("Location (sector)")

            CTTextField {
                id: location
                objectName: "location"

                // Sectors exceed the range of a QML int, so the checks go
                // through the controller's 64-bit conversions.
                function locationHint() {
                    var minimum = widget.fingerprint.minLocation
                    if (text === "")
                        return CTCommon.getRequiredFieldText()
                    if (!CT.model.isQuint64(text))
                        return qsTranslate("InputValidatorErrors", "Please enter a valid number")
                    if (widget.fingerprint.lessThanMinLocation(text) || widget.fingerprint.greaterThanMaxLocation(text))
                        return qsTranslate("InputValidatorErrors", "Please enter a value between %1 and %2")
                            .arg(String(minimum)).arg(widget.fingerprint.maxLocationString)
                    return ""
                }

                ancestorFlickable: widget.parentFlickable
                width: Theme.textFieldWidthXL
                enabled: CT.model.hasImage && widget.fingerprint.enabled
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                maximumLength: widget.fingerprint.maxLocationString.length
                text: String(widget.fingerprint.location)
                errorHint: locationHint()
                erroneous: enabled && errorHint !== "" && !hideToolTip
                // Text that is no sector in range resets the field to the stored one.
                onActiveFocusChanged: widget.fingerprint.location = errorHint === "" ? CT.model.toQuint64(text) : undefined
            }
        }
    }
}
