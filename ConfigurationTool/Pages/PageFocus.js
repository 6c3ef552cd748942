.pragma library

// A page holds the focus after it is shown. Tab or Backtab from the page itself
// goes to its first or last control: the window would otherwise hand Tab to an
// item around the pages and go on after them.
function passTab(page, event) {
    if (!page.activeFocus || (event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab))
        return
    var next = page.nextItemInFocusChain(event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier))
    if (next)
        next.forceActiveFocus(Qt.TabFocusReason)
    event.accepted = true
}
