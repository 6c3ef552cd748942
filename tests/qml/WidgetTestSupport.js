.pragma library

// The item below `item` (itself included) whose objectName or
// testAutomationName is `name`, or null.
function findByName(item, name) {
    if (item.testAutomationName === name || item.objectName === name)
        return item
    for (var i = 0; i < item.children.length; ++i) {
        var found = findByName(item.children[i], name)
        if (found)
            return found
    }
    return null
}

// The four documents the widgets' version gates tell apart, with the settings
// the gates read.
var versions = [{ tag: "4.0", version: "4.0" }, { tag: "4.6", version: "4.6" },
                { tag: "4.9", version: "4.9" }, { tag: "4.10", version: "4.10" }]

var availableAccessibility = "<settings><gui><accessibility><available>true</available></accessibility></gui></settings>"

var verificationStandards = "<verification_standards type=\"array\" key=\"standard\">"
        + "<standard enabled=\"true\" id=\"v\" name=\"Verify\"/></verification_standards>"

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
