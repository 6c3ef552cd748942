import QtQuick 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

KM_MultiselectComboBox {
    width: Theme.defaultControlWidth
    height: Theme.defaultControlHeight
}
