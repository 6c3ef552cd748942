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
