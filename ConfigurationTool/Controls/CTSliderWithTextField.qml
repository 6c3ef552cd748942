import QtQuick 2.14
import Kelmora.Controls 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon

// Shows `target[targetProperty]` and writes it only when the user moves the
// slider or enters a number: a change that comes from the model (a load, a
// refresh that moves the limits first) is shown and never written back. The
// slider's own handlers assign `value`, which would end a plain binding, so the
// model's value is followed by hand.
KM_SliderWithTextField {
    id: control

    property bool isOptional: false
    property QtObject target: null
    property string targetProperty: ""
    readonly property var modelValue: target && targetProperty !== "" ? target[targetProperty] : undefined
    // After the model has taken the user's value.
    signal edited(int value)

    // Assigned even when equal: that also ends the base's binding of `value`
    // to `min`, which would otherwise move the value with the limits. A load
    // announces every value anew, changed or not; the field then shows it again
    // in place of a number the user typed and did not finish.
    function follow() {
        if (modelValue === undefined)
            return
        value = modelValue
        showValue()
    }

    errorHint: CTCommon.getIntegerErrorText(currentText, currentIntValue, from, to, isOptional)
    erroneous: enabled && errorHint !== ""
    onModelValueChanged: follow()
    Component.onCompleted: {
        follow()
        state.ready = true
    }
    onValueChanged: {
        if (!state.ready || modelValue === undefined || value === modelValue)
            return
        target[targetProperty] = value
        edited(value)
    }

    QtObject {
        id: state
        property bool ready: false
    }
}
