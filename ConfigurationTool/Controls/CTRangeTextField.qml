import QtQuick 2.14
import Kelmora.Style 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon

CTTextField {
    id: control

    property int from: 0
    property int to: 0
    property bool isOptional: false
    readonly property real currentIntValue: parseInt(text)

    function getBaseErrorHint() {
        return CTCommon.getIntegerErrorText(text, currentIntValue, from, to, isOptional)
    }

    function hasValue() {
        return text !== "" && getBaseErrorHint() === ""
    }

    function getValue() {
        if (hasValue())
            return currentIntValue
        if (isOptional && text === "")
            return ""
        return undefined
    }

    width: Theme.textFieldWidthM
    validator: IntValidator { bottom: control.from; top: control.to }
    errorHint: getBaseErrorHint()
    erroneous: enabled && errorHint !== "" && !hideToolTip
}
