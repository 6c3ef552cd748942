/*
 * Manages the wireless section: the enable flag, SSID and key as encryptable strings, the key
 * management type and the hidden-network flag. fixUp turns off a connection without an SSID, drops
 * key management that a plain key does not suit, then clears any key left without key management.
 * A listener on the key management repeats that last step on each change. Names map through a
 * table whose fallback is NONE.
 */
#include "WirelessData.h"

#include "EnumNameTable.h"
#include "TextLength.h"

namespace orvik::image_preferences {

namespace {

const EnumNameTable<WirelessKeyEncryptionType> &keyManagementNames()
{
    static const EnumNameTable<WirelessKeyEncryptionType> table(
        {{WKET_NONE, "NONE"}, {WKET_WEP, "WEP"}, {WKET_WPAPSK, "WPA-PSK"}, {WKET_WPAEAP, "WPA-EAP"}}, WKET_NONE);
    return table;
}

// 64-, 128-, 152- and 256-bit WEP.
bool isWepKeyLength(std::size_t length)
{
    return length == 5 || length == 13 || length == 16 || length == 29;
}

} // namespace

WirelessData::WirelessData()
    : EnablableElementData<WirelessData>(QString()), ssid("ssid", QString()), password("password", QString())
{
}

std::string WirelessData::keyManagementName(WirelessKeyEncryptionType value)
{
    return keyManagementNames().name(value);
}

const Restrictions<std::uint32_t> &WirelessData::wpaPskKeyLengthRestrictions()
{
    static const Restrictions<std::uint32_t> restrictions{8, 63, std::nullopt};
    return restrictions;
}

const Restrictions<std::uint32_t> &WirelessData::wpaEapKeyLengthRestrictions()
{
    static const Restrictions<std::uint32_t> restrictions{8, 63, std::nullopt};
    return restrictions;
}

bool WirelessData::keyFitsKeyManagement() const
{
    const std::string &key = password.value.get();
    switch (key_mgmt.get()) {
    case WKET_NONE:
        return true;
    case WKET_WEP:
        return isWepKeyLength(key.size());
    case WKET_WPAPSK:
        // An empty key is accepted; otherwise it must be 8 to 63 characters, so a 7-character key
        // fails and fixUp falls back to NONE.
        return key.empty() || lengthWithin(key, wpaPskKeyLengthRestrictions());
    case WKET_WPAEAP:
        return key.empty() || lengthWithin(key, wpaEapKeyLengthRestrictions());
    case WKET_TOTAL:
        break;
    }
    // A key management without a name reads back as none.
    return false;
}

void WirelessData::dropKeyWithoutKeyManagement()
{
    if (key_mgmt.get() == WKET_NONE)
        password.value.set(std::string());
}

void WirelessData::fixUp()
{
    // With no SSID there is nothing to join, so the connection is switched off.
    if (ssid.value.get().empty())
        enabled.set(false);
    // An encrypted key is skipped because its length says nothing; a plain 10-character key under
    // WEP resets the key management to NONE, and the next step then clears that key.
    if (!password.encrypted && !keyFitsKeyManagement())
        key_mgmt.set(WKET_NONE);
    dropKeyWithoutKeyManagement();
}

void WirelessData::registerCallbacks()
{
    // Any later switch to NONE clears the key at once instead of waiting for the next fixUp.
    key_mgmt.addListener([this] { dropKeyWithoutKeyManagement(); });
}

void WirelessData::readElement(QXmlStreamReader &reader)
{
    EnablableElementData::readElement(reader);
    ssid.readIfMatches(reader);
    password.readIfMatches(reader);
    if (const auto text = readOptionalTextElement(reader, QStringLiteral("key_mgmt")))
        key_mgmt.set(keyManagementNames().value(*text));
    parseBoolElement(reader, QStringLiteral("scan_ssid"), scan_ssid, true);
}

void WirelessData::writeContent(QXmlStreamWriter &writer) const
{
    EnablableElementData::writeContent(writer);
    ssid.write(writer, false);
    password.write(writer, false);
    writeTextElement(writer, QStringLiteral("key_mgmt"), keyManagementName(key_mgmt.get()), true);
    // Written as 1 or 0 text rather than through writeBoolElement.
    writeTextElement(writer, QStringLiteral("scan_ssid"), scan_ssid ? "1" : "0", true);
}

} // namespace orvik::image_preferences
