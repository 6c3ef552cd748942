import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import Orvik 1.0

// The cards of one tab of the form preview, in a grid that Tab and Backtab walk
// through card by card and leave at its ends.
GridView {
    id: view

    readonly property int spacing: Theme.spacingL
    readonly property bool erroneous: erroneousCount > 0
    readonly property bool mandatory: mandatoryCount > 0
    property int erroneousCount: 0
    property int mandatoryCount: 0

    function countCards() {
        var errors = 0
        var mandatory = 0
        for (var i = 0; i < contentItem.children.length; ++i) {
            var card = contentItem.children[i]
            if (card.erroneous === undefined)
                continue
            if (card.erroneous)
                ++errors
            if (card.mandatory)
                ++mandatory
        }
        erroneousCount = errors
        mandatoryCount = mandatory
    }

    function focusCard(index, reason) {
        currentIndex = index
        if (currentItem && currentItem.item && currentItem.item.focusTarget)
            currentItem.item.focusTarget.forceActiveFocus(reason)
    }

    function focusFirstCard() {
        if (count === 0)
            return false
        focusCard(0, Qt.TabFocusReason)
        return true
    }

    cellWidth: Theme.defaultControlWidth + spacing
    cellHeight: Theme.defaultControlHeight + 1.25 * Theme.fontSizeM + Theme.spacingS + spacing
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: false
    ScrollBar.vertical: KM_ScrollBar {}

    Keys.onTabPressed: {
        if (currentIndex < count - 1) {
            focusCard(currentIndex + 1, Qt.TabFocusReason)
        } else {
            event.accepted = false
        }
    }
    Keys.onBacktabPressed: {
        if (currentIndex > 0) {
            focusCard(currentIndex - 1, Qt.BacktabFocusReason)
        } else {
            event.accepted = false
        }
    }

    delegate: Loader {
        id: loader

        readonly property var field: model.field
        readonly property bool erroneous: item ? item.erroneous : false
        readonly property bool mandatory: field ? field.required : false

        onErroneousChanged: view.countCards()
        onMandatoryChanged: view.countCards()
        Component.onCompleted: view.countCards()
        Component.onDestruction: Qt.callLater(view.countCards)

        sourceComponent: !field ? null : field.type === ImagePreferences.CFT_DROPDOWN ? dropdownCard
                                   : field.type === ImagePreferences.CFT_MULTIDROPDOWN ? multiCard : inputCard

        Component {
            id: inputCard
            CustomFieldDelegateInput {
                index: model.index
                title: loader.field.title
                hint: loader.field.hint
                mandatory: loader.field.required
                locked: loader.field.locked
                pattern: loader.field.pattern
                hasRegex: loader.field.fieldHasRegex
                regexValid: loader.field.fieldRegexIsValid
                regularExpression: loader.field.fieldRegularExpression
                regexError: loader.field.fieldRegexErrorString
                value: loader.field.value
            }
        }
        Component {
            id: dropdownCard
            CustomFieldDelegateDropdown {
                index: model.index
                title: loader.field.title
                hint: loader.field.hint
                mandatory: loader.field.required
                locked: loader.field.locked
                options: loader.field.values.options
                selectedEntry: loader.field.values.selectedEntry
            }
        }
        Component {
            id: multiCard
            CustomFieldDelegateMultidropdown {
                index: model.index
                title: loader.field.title
                hint: loader.field.hint
                mandatory: loader.field.required
                locked: loader.field.locked
                options: loader.field.values.options
                selectedValues: loader.field.values.getSelectedValues()
            }
        }
    }

    KM_Text {
        objectName: "emptyText"
        anchors.centerIn: parent
        visible: view.count === 0
        text: qsTr("No custom fields configured.")
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSizeM
    }
}
