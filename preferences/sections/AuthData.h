#pragma once

#include "EncryptableString.h"

namespace orvik::image_preferences {

// The credentials a section signs in with (the management console, a network share).
class AuthData
{
public:
    AuthData() : username("username", QString()), password("password", QString()) {}

    EncryptableString username;
    EncryptableString password;

protected:
    void readCredentials(QXmlStreamReader &reader)
    {
        username.readIfMatches(reader);
        password.readIfMatches(reader);
    }
    void writeCredentials(QXmlStreamWriter &writer) const
    {
        username.write(writer, false);
        password.write(writer, false);
    }
};

} // namespace orvik::image_preferences
