#pragma once

#include "EnablableElementData.h"
#include "EncryptableString.h"

namespace orvik::image_preferences {

// Remote access to the booted product's screen over VNC.
class VNCRemoteData : public EnablableElementData<VNCRemoteData>
{
public:
    VNCRemoteData() : EnablableElementData<VNCRemoteData>(QStringLiteral("4.7.0")), password("password", QString()) {}

    static std::string defaultTagName() { return "vnc_remote"; }

    void readElement(QXmlStreamReader &reader) override
    {
        EnablableElementData::readElement(reader);
        password.readIfMatches(reader);
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        EnablableElementData::writeContent(writer);
        password.write(writer, false);
    }

    EncryptableString password;
};

} // namespace orvik::image_preferences
