.pragma library

// What the widget tests share: typing into a field as a user does, and the
// round trip that shows whether a widget changed a preference on its own.

// Replaces the field's text by typing `text` and ends the edit with Return.
function type(testCase, field, text) {
    field.forceActiveFocus()
    field.selectAll()
    testCase.keyClick(Qt.Key_Delete)
    for (var i = 0; i < text.length; ++i)
        testCase.keyClick(text[i])
    testCase.keyClick(Qt.Key_Return)
}

// The preferences of the image at `url` saved as it was loaded: once by the
// controller alone and once after `touch(widget)` has passed through the
// widget made by `component`. Equal texts mean the widget changed nothing.
function savedPreferences(testCase, images, model, url, component, touch) {
    var saved = []
    for (var withWidget = 0; withWidget < 2; ++withWidget) {
        if (!images.load(model, url))
            return null
        if (withWidget)
            touch(testCase.createTemporaryObject(component, testCase))
        var target = images.fileUrl(images.folder() + "/saved.iso")
        model.saveAs(target)
        images.finishTask(model)
        saved.push(images.preferencesOf(target))
    }
    return saved
}

// Moves the focus into each field and out again, as tabbing through does.
function passThrough(fields, elsewhere) {
    for (var i = 0; i < fields.length; ++i)
        fields[i].forceActiveFocus()
    elsewhere.forceActiveFocus()
}
