import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

Item {
    id: control

    property int from: 1
    property int to: 100
    // The selectable part of the slider's range.
    property int min: from
    property int max: to
    property int value: min
    property string template: "%1"
    property string unit: ""
    property bool erroneous: false
    property string errorHint: ""
    property var validator: IntValidator { bottom: control.min; top: control.max }
    readonly property string currentText: field.text
    readonly property real currentIntValue: parseInt(field.text.replace(/\D/g, ""))

    function clamp(v) {
        return Math.min(Math.max(v, min), max)
    }

    // Takes the typed number, however it was written, and shows it the way the
    // template writes it. Only the user's typing is taken: a value set from
    // outside, even one beyond the selectable range, stays as it came when the
    // focus merely passes through.
    function applyText() {
        if (!field.typed)
            return
        field.typed = false
        if (!isNaN(currentIntValue))
            value = clamp(currentIntValue)
        field.text = template.arg(value)
    }

    // Shows `value` again, dropping a number the user typed and did not finish.
    function showValue() {
        field.typed = false
        slider.value = value
        field.text = template.arg(value)
    }

    implicitWidth: Theme.defaultControlWidth
    implicitHeight: Theme.defaultControlHeight

    onValueChanged: {
        slider.value = value
        field.text = template.arg(value)
    }
    onTemplateChanged: field.text = template.arg(value)
    Component.onCompleted: {
        slider.value = value
        field.text = template.arg(value)
    }

    KM_Slider {
        id: slider

        anchors.left: parent.left
        anchors.right: field.left
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        from: control.from
        to: control.to
        stepSize: 1
        snapMode: Slider.SnapAlways
        onMoved: {
            value = control.clamp(value)
            control.value = value
        }
    }

    KM_TextField {
        id: field

        property bool typed: false

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: control.width / 4
        rightPadding: unitLabel.width + Theme.spacingS
        validator: control.validator
        erroneous: control.erroneous
        errorHint: control.errorHint
        onTextEdited: typed = true
        onEditingFinished: control.applyText()
        onActiveFocusChanged: if (!activeFocus && !acceptableInput) control.applyText()

        KM_Text {
            id: unitLabel
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            text: control.unit
            color: Colors.midGrey
        }
    }
}
