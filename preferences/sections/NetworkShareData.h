#pragma once

#include "AuthData.h"
#include "Base.h"
#include "NetworkProtocolsData.h"

namespace orvik::image_preferences {

// A network share the booted product can use.
class NetworkShareData : public Base<NetworkShareData>, public AuthData, public NetworkProtocolsData
{
public:
    NetworkShareData();

    static std::string defaultTagName() { return "network_share"; }

    // Only the protocols: the credentials' length limits are for the editor,
    // and the section keeps whatever it reads.
    void fixUp() override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    std::string domain;
    std::string hostname;
    std::string path;
};

} // namespace orvik::image_preferences
