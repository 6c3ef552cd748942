import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// The language and keyboard of the booted product, chosen by name.
CTGroupBox {
    id: widget

    title: qsTr("Localization settings")

    Column {
        spacing: Theme.spacingM

        CTFormRow {
            text: qsTr("Language")

            CTComboBox {
                id: language
                objectName: "language"
                model: CT.model.locales
                selectedIndex: CT.model.locales.indexOf(CT.model.locale)
                onActivated: CT.model.locale = textAt(index)
            }
        }

        CTFormRow {
            text: qsTr("Keyboard layout")

            CTComboBox {
                id: keyboardLayout
                objectName: "keyboardLayout"
                model: CT.model.keyboardLayouts
                selectedIndex: CT.model.keyboardLayouts.indexOf(CT.model.kbdLayout)
                onActivated: CT.model.kbdLayout = textAt(index)
            }
        }

        CTFormRow {
            text: qsTr("UTC offset")

            CTComboBox {
                objectName: "utcOffset"
                model: CT.model.timezones.displayTexts
                selectedIndex: CT.model.timezones.selectedId
                onActivated: CT.model.timezones.selectedId = index
            }
        }
    }
}
