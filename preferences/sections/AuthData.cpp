/*
 * Reads, writes and checks the two credential strings. The check runs on the username first and on
 * the password second, because the password depends on the result for the username.
 */
#include "AuthData.h"

#include "TextLength.h"

namespace orvik::image_preferences {

AuthData::AuthData(const Restrictions<std::uint32_t> &usernameLength, const Restrictions<std::uint32_t> &passwordLength)
    : username("username", QString())
    , password("password", QString())
    , m_usernameLength(usernameLength)
    , m_passwordLength(passwordLength)
{
}

void AuthData::readElement(QXmlStreamReader &reader)
{
    username.readIfMatches(reader);
    password.readIfMatches(reader);
}

void AuthData::writeContent(QXmlStreamWriter &writer) const
{
    username.write(writer, false);
    password.write(writer, false);
}

void AuthData::fixUp()
{
    if (!username.encrypted && !lengthWithin(username.value.get(), m_usernameLength))
        username.value.set(std::string());
    // This test follows the username check, so a username emptied for its length also empties the
    // password, even an encrypted one.
    if (username.value.get().empty())
        password.value.set(std::string());
    else if (!password.encrypted && !lengthWithin(password.value.get(), m_passwordLength))
        password.value.set(std::string());
}

} // namespace orvik::image_preferences
