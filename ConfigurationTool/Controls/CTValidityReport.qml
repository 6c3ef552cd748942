import QtQml 2.14

// Tells the validity manager whether one input holds a usable value: once when
// created, on every change, and as valid when it goes away, so that an input
// that is no longer shown never keeps the image from being saved. `report` is
// the manager's setter for that input, e.g. CT.model.validity.setPatternValid.
QtObject {
    id: validityReport

    property bool valid: true
    property var report: null
    // Before completion `valid` only takes its first value.
    readonly property QtObject state: QtObject {
        property bool completed: false
    }

    function send(value) {
        if (report)
            report(value)
    }

    onValidChanged: if (state.completed) send(valid)
    Component.onCompleted: {
        state.completed = true
        send(valid)
    }
    Component.onDestruction: send(true)
}
