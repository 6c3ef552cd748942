import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// The customer as the report names it, shown to the operator when enabled.
CTGroupBox {
    id: widget

    readonly property QtObject guiSettings: CT.model.guiSettings

    title: qsTr("Customer details")

    Column {
        spacing: Theme.spacingM

        CTFormRow {
            text: qsTr("Enable")

            CTCheckBox {
                id: enable
                objectName: "customerEnabled"
                checked: widget.guiSettings.showCustomer
                onToggled: widget.guiSettings.showCustomer = checked
            }
        }

        Column {
            spacing: Theme.spacingM
            enabled: enable.checked

            CTFormRow {
                text: qsTr("Customer name")

                CTTextField {
                    objectName: "customerName"
                    ancestorFlickable: widget.parentFlickable
                    maximumLength: 255
                    text: CT.model.customer.businessName
                    onEditingFinished: CT.model.customer.businessName = text
                }
            }

            CTFormRow {
                text: qsTr("Customer location")

                CTTextField {
                    objectName: "customerLocation"
                    ancestorFlickable: widget.parentFlickable
                    maximumLength: 255
                    text: CT.model.customer.businessLocation
                    onEditingFinished: CT.model.customer.businessLocation = text
                }
            }
        }
    }
}
