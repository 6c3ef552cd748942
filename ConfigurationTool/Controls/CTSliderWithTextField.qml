import QtQuick 2.14
import Kelmora.Controls 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon

KM_SliderWithTextField {
    property bool isOptional: false

    errorHint: CTCommon.getIntegerErrorText(currentText, currentIntValue, from, to, isOptional)
    erroneous: enabled && errorHint !== ""
}
