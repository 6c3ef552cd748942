.pragma library

// The object below `item` (itself included) whose objectName or
// testAutomationName is `name`, or null. An item's children are searched
// first, then the objects among its data that are not items (popups, dialogs),
// which sit there rather than among its children; a popup is searched through
// its content item.
function findByName(item, name) {
    if (!item)
        return null
    if (item.testAutomationName === name || item.objectName === name)
        return item
    var parts
    if (item.children !== undefined) {
        parts = Array.from(item.children)
        var data = item.data ? Array.from(item.data) : []
        for (var d = 0; d < data.length; ++d) {
            if (data[d] && data[d].children === undefined)
                parts.push(data[d])
        }
    } else {
        parts = item.contentItem ? [item.contentItem] : []
    }
    for (var i = 0; i < parts.length; ++i) {
        var found = findByName(parts[i], name)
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

// Every item below `item` that takes the focus from the keyboard and is shown
// and enabled now, in the order of the item tree.
function focusableItems(item, found) {
    found = found || []
    if (!item)
        return found
    if (item.activeFocusOnTab && item.visible && item.enabled)
        found.push(item)
    var children = item.children || []
    for (var i = 0; i < children.length; ++i)
        focusableItems(children[i], found)
    return found
}

function findAllByName(item, name, found) {
    found = found || []
    if (!item)
        return found
    if (item.objectName === name)
        found.push(item)
    var children = item.children || []
    for (var i = 0; i < children.length; ++i)
        findAllByName(children[i], name, found)
    return found
}

// A manual process that reports per drive over the network, so that every
// device option may be switched on; `extra` adds or overrides sections.
function devicesConfiguration(extra) {
    return "<processes type=\"array\" key=\"process\"><process>workflow</process><process>auto</process>"
        + "<process>semi</process><process selected=\"true\">manual</process></processes>"
        + "<network><enabled>true</enabled></network>"
        + "<raid><show_logical_disks>false</show_logical_disks><enable_passthrough>true</enable_passthrough></raid>"
        + "<report><per_drive>true</per_drive></report>"
        + "<hotplug><enabled>true</enabled><timeout>60</timeout></hotplug>"
        + (extra || "")
}

function nvmeSection(enabled, connections) {
    var xml = "<nvme_over_fabrics enabled=\"" + enabled + "\" type=\"array\" key=\"connection\">"
    for (var i = 0; i < connections.length; ++i) {
        var c = connections[i]
        xml += "<connection address=\"" + c[0] + "\" port=\"" + c[1] + "\" protocol=\"" + c[2] + "\"/>"
    }
    return xml + "</nvme_over_fabrics>"
}

// Loads a document of `version` whose configuration holds `configuration`.
function load(testImages, model, version, configuration) {
    return testImages.load(model, testImages.image(testImages.preferencesXml(version, configuration || "")))
}

// Replaces a field's text the way typing does, keeping its bindings.
function typeInto(field, text) {
    field.remove(0, field.length)
    field.insert(0, text)
}
