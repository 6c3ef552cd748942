import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// The operator as the report names them, asked for when enabled.
CTGroupBox {
    id: widget

    readonly property QtObject guiSettings: CT.model.guiSettings

    title: qsTr("Operator details")

    Column {
        spacing: Theme.spacingM

        CTFormRow {
            text: qsTr("Enable")

            CTCheckBox {
                id: enable
                objectName: "operatorEnabled"
                checked: widget.guiSettings.showOperator
                onToggled: widget.guiSettings.showOperator = checked
            }
        }

        Column {
            spacing: Theme.spacingM
            enabled: enable.checked

            CTFormRow {
                text: qsTr("Erasure provider")

                CTTextField {
                    objectName: "erasureProvider"
                    ancestorFlickable: widget.parentFlickable
                    maximumLength: 255
                    text: CT.model.customer.erasureProvider
                    onEditingFinished: CT.model.customer.erasureProvider = text
                }
            }

            CTFormRow {
                text: qsTr("Erasure technician")

                CTTextField {
                    objectName: "erasureTechnician"
                    ancestorFlickable: widget.parentFlickable
                    maximumLength: 255
                    text: CT.model.customer.erasurePerson
                    onEditingFinished: CT.model.customer.erasurePerson = text
                }
            }
        }
    }
}
