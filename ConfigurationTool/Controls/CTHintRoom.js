.pragma library

// Error hints open under their field. A row of a form or a table keeps room
// below its controls for the tallest hint among them (a field's `hintRoom`),
// so that no hint covers the row below.
function below(item) {
    var room = 0
    var children = item.children
    for (var i = 0; i < children.length; ++i) {
        var child = children[i]
        if (!child.visible)
            continue
        room = Math.max(room, child.hintRoom !== undefined ? child.hintRoom : below(child))
    }
    return room
}
