.pragma library

// Input checks shared by the tool's fields. Every *Text function returns the error
// to show, or an empty string when the input is valid.

function getHostnameRegExp() {
    return /((^([a-zA-Z0-9]|[a-zA-Z0-9][a-zA-Z0-9\-]{0,61}[a-zA-Z0-9])(\.([a-zA-Z0-9]|[a-zA-Z0-9][a-zA-Z0-9\-]{0,61}[a-zA-Z0-9]))*$)|(^\s*$))/
}

function getIPAddressRegExp() {
    return /^(((?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\.){3}(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])){0,1}$/
}

function getMultipleIPAddressRegExp() {
    return /^(((?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\.){3}(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])([\s]|[\s]?$))*$/
}

function getRequiredFieldText() {
    return qsTranslate("InputValidatorErrors", "This field is required")
}

function getInvalidNumberText() {
    return qsTranslate("InputValidatorErrors", "Please enter a valid number")
}

// The bounds go through String() so that large limits never show digit grouping
// or an exponent.
function getRangeErrorText(v, from, to) {
    if (v >= from && v <= to)
        return ""
    return qsTranslate("InputValidatorErrors", "Please enter a value between %1 and %2")
        .arg(String(from)).arg(String(to))
}

// The check behind every integer field: a text that only parses to a number
// ("007", " 7", "12a") is refused, since the field would silently show another value
// than the one stored.
function getIntegerErrorText(text, value, from, to, isOptional) {
    if (text === "")
        return isOptional ? "" : getRequiredFieldText()
    if (isNaN(value) || text !== String(value))
        return getInvalidNumberText()
    return getRangeErrorText(value, from, to)
}

// Key labels become file names on the product's side, so the characters that file
// systems or shells treat specially are refused.
function getKeyLabelRegExp() {
    return /^[^\\\/:*?"<>|&]*$/
}
