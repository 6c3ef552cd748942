.pragma library

// Preferences of a workflow process with the given "workflow" element.
function configuration(process, workflowElement) {
    var processes = ["workflow", "auto", "semi", "manual"].map(function (name) {
        return name === process ? "<process selected=\"true\">" + name + "</process>" : "<process>" + name + "</process>"
    }).join("")
    return "<processes type=\"array\" key=\"process\">" + processes + "</processes>" + workflowElement
}

function load(images, model, version, process, workflowElement) {
    return images.load(model, images.image(images.preferencesXml(version, configuration(process, workflowElement))))
}
