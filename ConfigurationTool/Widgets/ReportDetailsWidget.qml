import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// Two texts of the report's customer data and the user-interface switch that
// offers them to the operator: the customer and the operator widgets are its
// two instances. Each text is written when the user changed it.
CTGroupBox {
    id: widget

    // The switch among CT.model.guiSettings, and the two texts among
    // CT.model.customer.
    property string shownSetting
    property string enableName
    property alias firstLabel: firstRow.text
    property string firstName
    property string firstProperty
    property alias secondLabel: secondRow.text
    property string secondName
    property string secondProperty

    readonly property QtObject guiSettings: CT.model.guiSettings

    component DetailField: CTTextField {
        property string detail

        ancestorFlickable: widget.parentFlickable
        maximumLength: 255
        text: CT.model.customer[detail]
        onEditingFinished: {
            if (text !== CT.model.customer[detail])
                CT.model.customer[detail] = text
        }
    }

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            id: enable
            objectName: widget.enableName
            text: qsTr("Enable")
            checked: widget.guiSettings[widget.shownSetting]
            onToggled: widget.guiSettings[widget.shownSetting] = checked
        }

        Column {
            spacing: Theme.spacingM
            enabled: enable.checked

            CTFormRow {
                id: firstRow

                DetailField {
                    objectName: widget.firstName
                    detail: widget.firstProperty
                }
            }

            CTFormRow {
                id: secondRow

                DetailField {
                    objectName: widget.secondName
                    detail: widget.secondProperty
                }
            }
        }
    }
}
