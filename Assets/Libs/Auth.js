.pragma library

// Credential checks; dataModel carries the length limits and the stored username's
// encrypted flag. An empty string means valid.

function getAuthParamLengthRangeErrorText(ctrl, from, to) {
    var length = ctrl.text.length
    if (length === 0)
        return ""
    if (length < from)
        return qsTranslate("InputValidatorErrors", "Please enter at least %1 characters").arg(from)
    if (length > to)
        return qsTranslate("InputValidatorErrors", "Please enter no more than %1 characters").arg(to)
    return ""
}

function getUsernameValidationErrorText(usernameCtrl, dataModel) {
    return getAuthParamLengthRangeErrorText(usernameCtrl, dataModel.minUsernameLength,
                                            dataModel.maxUsernameLength)
}

// An encrypted stored username shows as an empty field, yet it is there: only a
// username that is really empty forbids a password.
function getPasswordValidationErrorText(usernameCtrl, passwordCtrl, dataModel) {
    if (usernameCtrl.text.length === 0 && !dataModel.username.encrypted) {
        return passwordCtrl.text.length === 0
            ? "" : qsTranslate("InputValidatorErrors", "Password should be left empty for empty username")
    }
    return getAuthParamLengthRangeErrorText(passwordCtrl, dataModel.minPasswordLength,
                                            dataModel.maxPasswordLength)
}
