import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

CTGroupBox {
    id: widget

    readonly property QtObject reportView: CT.model.guiSettings.reportView

    title: qsTr("Report settings")

    Column {
        spacing: Theme.spacingM

        CTFormRow {
            text: qsTr("Report format by default")

            CTComboBox {
                id: reportFormat
                objectName: "reportFormat"
                model: CT.model.report.extensions.options
                selectedIndex: CT.model.report.extensions.selectedId
                onActivated: CT.model.report.extensions.selectedId = index
            }
        }

        CTFormRow {
            text: qsTr("Report view by default")

            // A view type the list does not know shows as the standard view.
            CTComboBox {
                id: reportView
                objectName: "reportView"
                model: [qsTr("Standard"), qsTr("Advanced")]
                selectedIndex: widget.reportView.selectedModeId === ImagePreferences.RVT_ADVANCED ? 1 : 0
                onActivated: widget.reportView.selectedModeId = index === 1 ? ImagePreferences.RVT_ADVANCED
                                                                             : ImagePreferences.RVT_STANDARD
            }
        }

        CTFormRow {
            text: qsTr("Locked")
            indentLevel: 1

            CTCheckBox {
                objectName: "reportViewLocked"
                enabled: CT.model.hasImage
                checked: widget.reportView.locked
                onToggled: widget.reportView.locked = checked
            }
        }
    }
}
