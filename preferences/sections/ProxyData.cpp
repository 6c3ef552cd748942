/*
 * Reads and writes the proxy section as child elements, in the order address, optional port, user
 * name and password. The credentials are encryptable strings that read and write themselves. fixUp
 * then pulls a given port into the allowed range.
 */
#include "ProxyData.h"

#include "XmlOptionalNumber.h"

namespace orvik::image_preferences {

const Restrictions<std::uint32_t> &ProxyData::portRestrictions()
{
    // No default value, so a document without a port keeps the port empty instead of having one
    // filled in.
    static const Restrictions<std::uint32_t> restrictions{1, 65535, std::nullopt};
    return restrictions;
}

ProxyData::ProxyData()
    : Base<ProxyData>(QString()), proxyUsername("proxy_username", QString()), proxyPassword("proxy_password", QString())
{
}

void ProxyData::fixUp()
{
    // An absent port stays absent; a given one is clamped, so 70000 becomes 65535 and 0 becomes 1.
    if (proxyPort)
        proxyPort = portRestrictions().clamp(*proxyPort);
}

void ProxyData::readElement(QXmlStreamReader &reader)
{
    readTextElementInto(reader, QStringLiteral("proxy_address"), proxyAddress);
    readOptionalUnsignedElementInto(reader, QStringLiteral("proxy_port"), proxyPort);
    proxyUsername.readIfMatches(reader);
    proxyPassword.readIfMatches(reader);
}

void ProxyData::writeContent(QXmlStreamWriter &writer) const
{
    writeTextElement(writer, QStringLiteral("proxy_address"), proxyAddress, true);
    writeOptionalUnsignedElement(writer, QStringLiteral("proxy_port"), proxyPort, true);
    proxyUsername.write(writer, false);
    proxyPassword.write(writer, false);
}

} // namespace orvik::image_preferences
