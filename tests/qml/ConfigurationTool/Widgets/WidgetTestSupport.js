.pragma library

// What the widget tests share: finding controls by name, and the documents
// whose device options are all switched on for a manual process.

function findByName(item, name) {
    if (!item)
        return null
    if (item.testAutomationName === name || item.objectName === name)
        return item
    var children = item.children || []
    for (var i = 0; i < children.length; ++i) {
        var found = findByName(children[i], name)
        if (found)
            return found
    }
    return null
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
