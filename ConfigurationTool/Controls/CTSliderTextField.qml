import QtQuick 2.14
import Kelmora.Style 1.0

CTRangeTextField {
    width: Theme.defaultControlWidth / 3
}
