#pragma once

#include "AuthData.h"
#include "Base.h"

namespace orvik::image_preferences {

// A network share the booted product stores reports on.
class NetworkShareData : public Base<NetworkShareData>, public AuthData
{
public:
    NetworkShareData() : Base<NetworkShareData>(QStringLiteral("4.6.0")) {}

    static std::string defaultTagName() { return "network_share"; }

    void readElement(QXmlStreamReader &reader) override { readCredentials(reader); }
    void writeContent(QXmlStreamWriter &writer) const override { writeCredentials(writer); }
};

} // namespace orvik::image_preferences
