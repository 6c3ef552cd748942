/*
 * Reads the remote UI element's optional port attribute and its boolean text, and writes both back
 * unchanged apart from repairing the port's range.
 */
#include "RemoteUiData.h"

#include "XmlFields.h"

namespace orvik::image_preferences {

const Restrictions<std::uint32_t> &RemoteUiData::portRestrictions()
{
    static const Restrictions<std::uint32_t> restrictions{1, 65535, 8080};
    return restrictions;
}

void RemoteUiData::fixUp()
{
    // Unlike the proxy port, an out-of-range port is not clamped to the nearest bound but reset,
    // with 8080 as the range's default.
    if (port)
        port = portRestrictions().resetIfOutside(*port);
}

bool RemoteUiData::readAttributes(QXmlStreamReader &reader)
{
    // Set on any read, so isSupported is true only for a loaded document that had the element, and
    // only then is it written back.
    m_present = true;
    if (reader.attributes().hasAttribute(QStringLiteral("port")))
        port = parseUnsigned(readAttributeString(reader, QStringLiteral("port")));
    enabled = readBoolText(reader);
    return true;
}

void RemoteUiData::writeContent(QXmlStreamWriter &writer) const
{
    if (port)
        writer.writeAttribute(QStringLiteral("port"), QString::number(*port));
    writeBoolText(writer, enabled);
}

} // namespace orvik::image_preferences
