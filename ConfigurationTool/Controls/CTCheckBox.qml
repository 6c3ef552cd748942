import QtQuick 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

// As wide as the tool's controls, or as its text where that is longer: a
// label is never cut.
KM_CheckBox {
    width: Math.max(Theme.defaultControlWidth, implicitWidth)
}
