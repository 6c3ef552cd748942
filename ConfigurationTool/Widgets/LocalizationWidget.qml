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

        Row {
            spacing: Theme.spacingL

            CTLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Language")
            }

            CTComboBox {
                id: language
                objectName: "language"
                model: CT.model.locales
                currentIndex: CT.model.locales.indexOf(CT.model.locale)
                onActivated: CT.model.locale = textAt(index)
            }
        }

        Row {
            spacing: Theme.spacingL

            CTLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Keyboard layout")
            }

            CTComboBox {
                id: keyboardLayout
                objectName: "keyboardLayout"
                model: CT.model.keyboardLayouts
                currentIndex: CT.model.keyboardLayouts.indexOf(CT.model.kbdLayout)
                onActivated: CT.model.kbdLayout = textAt(index)
            }
        }

        Row {
            spacing: Theme.spacingL

            CTLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("UTC offset")
            }

            CTComboBox {
                objectName: "utcOffset"
                model: CT.model.timezones.displayTexts
                currentIndex: CT.model.timezones.selectedId
                onActivated: CT.model.timezones.selectedId = index
            }
        }
    }

    // The names are translated and the layouts re-sorted in the new language, so
    // each box finds its entry again by name once the lists have followed.
    Connections {
        target: CT
        function onLocaleChanged() {
            language.currentIndex = Qt.binding(function () { return CT.model.locales.indexOf(CT.model.locale) })
            keyboardLayout.currentIndex = Qt.binding(function () {
                return CT.model.keyboardLayouts.indexOf(CT.model.kbdLayout)
            })
        }
    }
}
