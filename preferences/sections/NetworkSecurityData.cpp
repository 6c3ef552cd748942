/*
 * Builds the 802.1X section with a 3.5.0 minimum version, PEAP and EAP-TLS as its known protocols,
 * and identity and password as encryptable strings that need 3.9.0. Reading and writing go through
 * the enablable base, the certificate flag, the protocol list and the two strings, in that order.
 */
#include "NetworkSecurityData.h"

namespace orvik::image_preferences {

namespace {

const NetworkProtocolsData::ProtocolMap &allProtocols()
{
    static const NetworkProtocolsData::ProtocolMap protocols{{"peap", "PEAPv0/EAP-MSCHAPv2"}, {"tls", "EAP-TLS"}};
    return protocols;
}

// The product learnt EAP-TLS with 4.9.0.
const NetworkProtocolsData::ProtocolMap &protocolsBefore490()
{
    static const NetworkProtocolsData::ProtocolMap protocols{{"peap", "PEAPv0/EAP-MSCHAPv2"}};
    return protocols;
}

} // namespace

NetworkSecurityData::NetworkSecurityData()
    : EnablableElementData<NetworkSecurityData>(QStringLiteral("3.5.0"))
    , NetworkProtocolsData(allProtocols())
    , identity("identity", QStringLiteral("3.9.0"))
    , password("password", QStringLiteral("3.9.0"))
{
}

void NetworkSecurityData::setVersion(const QVersionNumber &version)
{
    // The version is also passed to both strings, so each can judge its own 3.9.0 minimum.
    EnablableElementData::setVersion(version);
    identity.setVersion(version);
    password.setVersion(version);
}

void NetworkSecurityData::fixUp()
{
    // The set of known protocols depends on the document version, so it is chosen here and not at
    // reading. A "tls" entry in a document below 4.9.0 is therefore dropped.
    setAvailableProtocols(documentVersionAtLeast(QStringLiteral("4.9.0")) ? allProtocols() : protocolsBefore490());
    NetworkProtocolsData::fixUp();
}

void NetworkSecurityData::readElement(QXmlStreamReader &reader)
{
    EnablableElementData::readElement(reader);
    parseBoolElement(reader, QStringLiteral("certificate"), certificate, false);
    NetworkProtocolsData::readElement(reader);
    // Each string reads the current element only if it is the one it matches.
    identity.readIfMatches(reader);
    password.readIfMatches(reader);
}

void NetworkSecurityData::writeContent(QXmlStreamWriter &writer) const
{
    EnablableElementData::writeContent(writer);
    writeBoolElement(writer, QStringLiteral("certificate"), certificate, true);
    NetworkProtocolsData::writeContent(writer);
    identity.write(writer, false);
    password.write(writer, false);
}

} // namespace orvik::image_preferences
