import QtQuick 2.14
import Kelmora.Style 1.0

CTText {
    property int indentLevel: 0

    width: 1.3 * Theme.defaultControlWidth
    leftPadding: indentLevel * Theme.spacingL
    elide: Text.ElideMiddle
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
}
