/*
 * Reads and writes the hotplug section. The base handles the enabled flag, then the timeout in
 * seconds is read and written as an unsigned child element.
 */
#include "HotplugData.h"

#include "XmlFields.h"

namespace orvik::image_preferences {

void HotplugData::readElement(QXmlStreamReader &reader)
{
    EnablableElementData::readElement(reader);
    readUnsignedElementInto(reader, QStringLiteral("timeout"), timeout);
}

void HotplugData::writeContent(QXmlStreamWriter &writer) const
{
    EnablableElementData::writeContent(writer);
    writeUnsignedElement(writer, QStringLiteral("timeout"), timeout, true);
}

} // namespace orvik::image_preferences
