#pragma once

#include "EnablableElementData.h"
#include "EncryptableString.h"
#include "ImagePreferencesEnums.h"
#include "Restrictions.h"

#include <cstdint>

namespace orvik::image_preferences {

// The wireless network connection of the booted product. The key has to suit
// the key management; without key management there is no key.
class WirelessData : public EnablableElementData<WirelessData>
{
public:
    WirelessData();

    static std::string defaultTagName() { return "wireless"; }
    static std::string keyManagementName(WirelessKeyEncryptionType value);
    static const Restrictions<std::uint32_t> &wpaPskKeyLengthRestrictions();
    static const Restrictions<std::uint32_t> &wpaEapKeyLengthRestrictions();

    void fixUp() override;
    void registerCallbacks() override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    EncryptableString ssid;
    EncryptableString password;
    Property<WirelessKeyEncryptionType> key_mgmt{WKET_NONE};
    // The network hides its name and has to be probed for.
    bool scan_ssid = false;

private:
    // A plain key only; an encrypted one cannot be measured.
    bool keyFitsKeyManagement() const;
    void dropKeyWithoutKeyManagement();
};

} // namespace orvik::image_preferences
