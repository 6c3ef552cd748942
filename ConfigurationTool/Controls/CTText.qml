import QtQuick 2.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0

// Greyed while disabled, as the check boxes', combo boxes' and fields' texts are.
KM_Text {
    color: enabled ? Theme.defaultForegroundColor : Colors.midGrey
}
