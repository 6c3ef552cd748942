#pragma once

#include "EnablableElementData.h"
#include "EncryptableString.h"

namespace orvik::image_preferences {

// The wireless network connection of the booted product.
class WirelessData : public EnablableElementData<WirelessData>
{
public:
    WirelessData()
        : EnablableElementData<WirelessData>(QString()), ssid("ssid", QString()),
          password("password", QString())
    {
    }

    static std::string defaultTagName() { return "wireless"; }

    void readElement(QXmlStreamReader &reader) override
    {
        EnablableElementData::readElement(reader);
        ssid.readIfMatches(reader);
        password.readIfMatches(reader);
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        EnablableElementData::writeContent(writer);
        ssid.write(writer, false);
        password.write(writer, false);
    }

    EncryptableString ssid;
    EncryptableString password;
};

} // namespace orvik::image_preferences
