#pragma once

#include "EnablableElementData.h"
#include "EncryptableString.h"
#include "NetworkProtocolsData.h"

namespace orvik::image_preferences {

// 802.1X authentication of the wired network. The certificates themselves are
// stored in the image beside the document, not here.
class NetworkSecurityData : public EnablableElementData<NetworkSecurityData>, public NetworkProtocolsData
{
public:
    NetworkSecurityData();

    static std::string defaultTagName() { return "network_security"; }

    void setVersion(const QVersionNumber &version) override;
    void fixUp() override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    // Whether a CA certificate is used.
    bool certificate = false;
    EncryptableString identity;
    EncryptableString password;
};

} // namespace orvik::image_preferences
