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
                // A long line shows whole while it is edited, as far as the
                // page's edge: beyond it the line's end would be out of sight.
                width: activeFocus ? Math.max(modes.width, Math.min(contentWidth + 15, roomInPage())) : modes.width
                function roomInPage() {
                    var page = widget.parentFlickable
                    if (!page)
                        return 1200
                    return page.width - mapToItem(page.contentItem, 0, 0).x - Theme.spacingM
                }
                maximumLength: widget.bootingParams.maxCustomCommandLineLength
                text: widget.bootingParams.customCommandLine
                onEditingFinished: widget.bootingParams.customCommandLine = text
            }
        }
    }
}
