#pragma once

#include "Base.h"
#include "EncryptableString.h"

namespace orvik::image_preferences {

// The HTTP proxy the booted product connects through.
class ProxyData : public Base<ProxyData>
{
public:
    ProxyData()
        : Base<ProxyData>(QString()), proxyUsername("proxy_username", QString()),
          proxyPassword("proxy_password", QString())
    {
    }

    static std::string defaultTagName() { return "proxy"; }

    void readElement(QXmlStreamReader &reader) override
    {
        proxyUsername.readIfMatches(reader);
        proxyPassword.readIfMatches(reader);
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        proxyUsername.write(writer, false);
        proxyPassword.write(writer, false);
    }

    EncryptableString proxyUsername;
    EncryptableString proxyPassword;
};

} // namespace orvik::image_preferences
