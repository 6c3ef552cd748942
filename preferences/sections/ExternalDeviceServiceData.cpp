/*
 * Holds the external-device service section. After the base's enabled state, it reads and writes
 * two ports and a nested hardware-test section in a fixed order. fixUp puts an out-of-range port
 * back to its default. setVersion passes the document version to the hardware tests so their
 * version-gated output follows it.
 */
#include "ExternalDeviceServiceData.h"

#include "XmlFields.h"

namespace orvik::image_preferences {

const Restrictions<std::uint32_t> &ExternalDeviceServiceData::portRestrictions()
{
    static const Restrictions<std::uint32_t> restrictions{1, 65535, 80};
    return restrictions;
}

const Restrictions<std::uint32_t> &ExternalDeviceServiceData::httpsPortRestrictions()
{
    static const Restrictions<std::uint32_t> restrictions{1, 65535, 443};
    return restrictions;
}

void ExternalDeviceServiceData::setVersion(const QVersionNumber &version)
{
    Base::setVersion(version);
    hardwareTests.setVersion(version);
}

void ExternalDeviceServiceData::fixUp()
{
    // For example, a port of 0 or 70000 becomes 80, and an HTTPS port outside 1 to 65535 becomes
    // 443.
    port = portRestrictions().resetIfOutside(port);
    httpsPort = httpsPortRestrictions().resetIfOutside(httpsPort);
    hardwareTests.fixUp();
}

void ExternalDeviceServiceData::readElement(QXmlStreamReader &reader)
{
    EnablableElementData::readElement(reader);
    readUnsignedElementInto(reader, QStringLiteral("port"), port);
    readUnsignedElementInto(reader, QStringLiteral("https_port"), httpsPort);
    hardwareTests.readIfMatches(reader);
}

void ExternalDeviceServiceData::writeContent(QXmlStreamWriter &writer) const
{
    EnablableElementData::writeContent(writer);
    writeUnsignedElement(writer, QStringLiteral("port"), port, true);
    // Documents older than 4.7.0 get no https_port element.
    writeUnsignedElement(writer, QStringLiteral("https_port"), httpsPort,
                         documentVersionAtLeast(QStringLiteral("4.7.0")));
    hardwareTests.write(writer, false);
}

} // namespace orvik::image_preferences
