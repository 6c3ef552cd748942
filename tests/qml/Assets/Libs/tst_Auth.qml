import QtQuick 2.14
import QtTest 1.14
import "qrc:/Assets/Libs/Auth.js" as CTAuth

TestCase {
    name: "Auth"

    function credentials(usernameEncrypted) {
        return {
            minUsernameLength: 3, maxUsernameLength: 8,
            minPasswordLength: 6, maxPasswordLength: 10,
            username: { encrypted: usernameEncrypted }
        }
    }

    function field(text) {
        return { text: text }
    }

    function test_lengthRange_data() {
        return [
            { tag: "empty is no error", text: "", error: "" },
            { tag: "one short", text: "ab", error: "Please enter at least 3 characters" },
            { tag: "shortest", text: "abc", error: "" },
            { tag: "longest", text: "abcdefgh", error: "" },
            { tag: "one long", text: "abcdefghi", error: "Please enter no more than 8 characters" },
            { tag: "spaces count", text: "  ", error: "Please enter at least 3 characters" },
        ]
    }

    function test_lengthRange(data) {
        compare(CTAuth.getAuthParamLengthRangeErrorText(field(data.text), 3, 8), data.error)
    }

    function test_username_data() {
        return [
            { tag: "empty", username: "", error: "" },
            { tag: "too short", username: "ab", error: "Please enter at least 3 characters" },
            { tag: "fits", username: "admin", error: "" },
            { tag: "too long", username: "administrator", error: "Please enter no more than 8 characters" },
        ]
    }

    function test_username(data) {
        compare(CTAuth.getUsernameValidationErrorText(field(data.username), credentials(false)), data.error)
    }

    function test_password_data() {
        var mustBeEmpty = "Password should be left empty for empty username"
        return [
            { tag: "no username, no password", username: "", encrypted: false, password: "", error: "" },
            { tag: "no username, short password", username: "", encrypted: false, password: "x", error: mustBeEmpty },
            { tag: "no username, fitting password", username: "", encrypted: false, password: "secret12", error: mustBeEmpty },
            { tag: "encrypted username, no password", username: "", encrypted: true, password: "", error: "" },
            { tag: "encrypted username, short password", username: "", encrypted: true, password: "abc",
              error: "Please enter at least 6 characters" },
            { tag: "encrypted username, fitting password", username: "", encrypted: true, password: "secret12", error: "" },
            { tag: "encrypted username, long password", username: "", encrypted: true, password: "secret12345",
              error: "Please enter no more than 10 characters" },
            { tag: "username, no password", username: "admin", encrypted: false, password: "", error: "" },
            { tag: "username, shortest password", username: "admin", encrypted: false, password: "abcdef", error: "" },
            { tag: "username, longest password", username: "admin", encrypted: false, password: "abcdefghij", error: "" },
            { tag: "username, one short", username: "admin", encrypted: false, password: "abcde",
              error: "Please enter at least 6 characters" },
            { tag: "username, one long", username: "admin", encrypted: false, password: "abcdefghijk",
              error: "Please enter no more than 10 characters" },
        ]
    }

    function test_password(data) {
        compare(CTAuth.getPasswordValidationErrorText(field(data.username), field(data.password),
                                                      credentials(data.encrypted)),
                data.error)
    }
}
