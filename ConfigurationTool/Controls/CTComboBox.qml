import QtQuick 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

// Owners bind `selectedIndex` to their model's value and write the model in
// `onActivated`, the user's own choice. A box bound to nothing shows its first
// entry, as any combo box does.
KM_ComboBox {
    id: control

    property int selectedIndex: 0

    // The owner's index, bound again. The user's choice moves the current index
    // without touching the binding, which then stays stale where the owner's
    // index does not change: a refused choice, or a model that keeps its value.
    function showSelected() {
        currentIndex = Qt.binding(function () { return control.selectedIndex })
    }

    width: Theme.defaultControlWidth
    height: Theme.defaultControlHeight
    currentIndex: selectedIndex
    // A replaced model (texts rebuilt in a new language) moves the current
    // index to the first entry in the same way.
    onModelChanged: showSelected()
    // Connected once the owner's handler is: it runs after the owner has
    // answered the choice.
    Component.onCompleted: activated.connect(showSelected)
}
