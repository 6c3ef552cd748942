#pragma once

#include "EnablableElementData.h"
#include "EncryptableString.h"

namespace orvik::image_preferences {

// 802.1X authentication of the wired network.
class NetworkSecurityData : public EnablableElementData<NetworkSecurityData>
{
public:
    NetworkSecurityData()
        : EnablableElementData<NetworkSecurityData>(QStringLiteral("3.5.0")),
          identity("identity", QStringLiteral("3.9.0")), password("password", QStringLiteral("3.9.0"))
    {
    }

    static std::string defaultTagName() { return "network_security"; }

    void setVersion(const QVersionNumber &version) override
    {
        EnablableElementData::setVersion(version);
        identity.setVersion(version);
        password.setVersion(version);
    }
    void readElement(QXmlStreamReader &reader) override
    {
        EnablableElementData::readElement(reader);
        identity.readIfMatches(reader);
        password.readIfMatches(reader);
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        EnablableElementData::writeContent(writer);
        identity.write(writer, false);
        password.write(writer, false);
    }

    EncryptableString identity;
    EncryptableString password;
};

} // namespace orvik::image_preferences
