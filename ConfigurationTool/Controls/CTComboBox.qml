import QtQuick 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

// Owners bind `selectedIndex` to their model's value and write the model in
// `onActivated`, the user's own choice. A box bound to nothing shows its first
// entry, as any combo box does.
KM_ComboBox {
    id: control

    property int selectedIndex: 0

    width: Theme.defaultControlWidth
    height: Theme.defaultControlHeight
    currentIndex: selectedIndex
    // A replaced model (texts rebuilt in a new language) moves the current
    // index to the first entry without touching the binding above, which then
    // stays stale: the owner's index is applied again.
    onModelChanged: currentIndex = Qt.binding(function () { return control.selectedIndex })
}
