#pragma once

#include "EncryptableString.h"
#include "Restrictions.h"

#include <cstdint>

namespace orvik::image_preferences {

// The credentials a section signs in with (the management console, a network
// share). Each owner brings its own length limits, in bytes.
class AuthData
{
public:
    AuthData(const Restrictions<std::uint32_t> &usernameLength, const Restrictions<std::uint32_t> &passwordLength);

    Restrictions<std::uint32_t> usernameLengthRestrictions() const { return m_usernameLength; }
    Restrictions<std::uint32_t> passwordLengthRestrictions() const { return m_passwordLength; }

    // The owner's steps of the same names run these first.
    void readElement(QXmlStreamReader &reader);
    void writeContent(QXmlStreamWriter &writer) const;
    // Empties a plain value of the wrong length; a password without a user
    // name is of no use, so it goes too. Encrypted values cannot be measured.
    void fixUp();

    EncryptableString username;
    EncryptableString password;

private:
    Restrictions<std::uint32_t> m_usernameLength;
    Restrictions<std::uint32_t> m_passwordLength;
};

} // namespace orvik::image_preferences
