#include "NetworkShareData.h"

namespace orvik::image_preferences {

namespace {

// The same limit for the user name and the password.
const Restrictions<std::uint32_t> &credentialLength()
{
    static const Restrictions<std::uint32_t> restrictions{1, 255, std::nullopt};
    return restrictions;
}

} // namespace

NetworkShareData::NetworkShareData()
    : Base<NetworkShareData>(QStringLiteral("4.6.0"))
    , AuthData(credentialLength(), credentialLength())
    , NetworkProtocolsData(ProtocolMap{{"smb", "smb"}})
{
}

void NetworkShareData::fixUp()
{
    NetworkProtocolsData::fixUp();
}

void NetworkShareData::readElement(QXmlStreamReader &reader)
{
    AuthData::readElement(reader);
    readTextElementInto(reader, QStringLiteral("domain"), domain);
    readTextElementInto(reader, QStringLiteral("hostname"), hostname);
    readTextElementInto(reader, QStringLiteral("path"), path);
    NetworkProtocolsData::readElement(reader);
    // The share's protocols do not depend on the document version, so the list
    // is cleaned as soon as it has been read.
    NetworkProtocolsData::fixUp();
}

void NetworkShareData::writeContent(QXmlStreamWriter &writer) const
{
    AuthData::writeContent(writer);
    writeTextElement(writer, QStringLiteral("domain"), domain, true);
    writeTextElement(writer, QStringLiteral("hostname"), hostname, true);
    writeTextElement(writer, QStringLiteral("path"), path, true);
    NetworkProtocolsData::writeContent(writer);
}

} // namespace orvik::image_preferences
