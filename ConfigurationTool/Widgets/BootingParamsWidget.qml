import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// The image's boot menu: the entry that boots by default, and the kernel
// command line of the custom entry, editable while that entry is the default.
CTGroupBox {
    id: widget

    readonly property var bootingParams: CT.model.bootingParams

    title: qsTr("Boot options")

    Column {
        spacing: Theme.spacingM
        // A boot menu the tool could not read whole is kept as it is.
        enabled: widget.bootingParams.editable

        CTFormRow {
            text: qsTr("Preset")
            labelAutomationName: "BootingParamsWidget_CTLabel_PresetLabel"

            CTComboBox {
                id: modes
                readonly property string testAutomationName: "BootingParamsWidget_CTComboBox_BootingParamsModes"
                model: widget.bootingParams.modes
                selectedIndex: widget.bootingParams.selectedModeId
                onActivated: widget.bootingParams.selectedModeId = index
            }
        }

        CTFormRow {
            enabled: widget.bootingParams.selectedModeId === widget.bootingParams.customModeId
            text: qsTr("Command line")
            labelAutomationName: "BootingParamsWidget_CTLabel_CommandLineLabel"

            CTTextField {
                readonly property string testAutomationName:
                    "BootingParamsWidget_CTTextField_BootingParamsCustomCommandLineTextField"
                ancestorFlickable: widget.parentFlickable
                // A long line shows whole while it is edited.
                width: activeFocus ? Math.min(1200, Math.max(modes.width, contentWidth + 15)) : modes.width
                maximumLength: widget.bootingParams.maxCustomCommandLineLength
                text: widget.bootingParams.customCommandLine
                onEditingFinished: widget.bootingParams.customCommandLine = text
            }
        }
    }
}
