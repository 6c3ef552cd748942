/*
 * Reads and writes the wired network section: the enabled flag through the base, then the DHCP,
 * SSH-server and looping flags, the static address fields as text, and an optional VLAN ID. The
 * fix-up touches only the VLAN.
 */
#include "NetworkData.h"

#include "XmlOptionalNumber.h"

namespace orvik::image_preferences {

const Restrictions<std::uint32_t> &NetworkData::vlanRestrictions()
{
    // 4094 is the highest usable 802.1Q VLAN ID; 0 and 4095 are reserved by that standard.
    static const Restrictions<std::uint32_t> restrictions{1, 4094, std::nullopt};
    return restrictions;
}

void NetworkData::fixUp()
{
    // An absent VLAN stays absent. A read VLAN of 0 becomes 1, and 5000 becomes 4094.
    if (vlan)
        vlan = vlanRestrictions().clamp(*vlan);
}

void NetworkData::readElement(QXmlStreamReader &reader)
{
    EnablableElementData::readElement(reader);
    parseBoolElement(reader, QStringLiteral("dhcp"), dhcp, false);
    parseBoolElement(reader, QStringLiteral("sshd"), sshd, false);
    parseBoolElement(reader, QStringLiteral("looping"), looping, false);
    readTextElementInto(reader, QStringLiteral("address"), address);
    readTextElementInto(reader, QStringLiteral("mask"), mask);
    readTextElementInto(reader, QStringLiteral("gateway"), gateway);
    readTextElementInto(reader, QStringLiteral("dns1"), dns1);
    readTextElementInto(reader, QStringLiteral("dns2"), dns2);
    readOptionalUnsignedElementInto(reader, QStringLiteral("vlan"), vlan);
}

void NetworkData::writeContent(QXmlStreamWriter &writer) const
{
    EnablableElementData::writeContent(writer);
    writeBoolElement(writer, QStringLiteral("dhcp"), dhcp, true);
    writeBoolElement(writer, QStringLiteral("sshd"), sshd, true);
    // looping is written only for documents at 4.4.0 or later.
    writeBoolElement(writer, QStringLiteral("looping"), looping, documentVersionAtLeast(QStringLiteral("4.4.0")));
    writeTextElement(writer, QStringLiteral("address"), address, true);
    writeTextElement(writer, QStringLiteral("mask"), mask, true);
    writeTextElement(writer, QStringLiteral("gateway"), gateway, true);
    writeTextElement(writer, QStringLiteral("dns1"), dns1, true);
    writeTextElement(writer, QStringLiteral("dns2"), dns2, true);
    // The VLAN is written only for documents at 3.9.0 or later.
    writeOptionalUnsignedElement(writer, QStringLiteral("vlan"), vlan, documentVersionAtLeast(QStringLiteral("3.9.0")));
}

} // namespace orvik::image_preferences
