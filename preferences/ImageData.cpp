/*
 * Holds the image's description, cut to 30 bytes by fixUp on a UTF-8 boundary.
 */
#include "ImageData.h"

#include "Utf8.h"

namespace orvik::image_preferences {

void ImageData::fixUp()
{
    truncateUtf8(description, maxDescriptionBytes);
}

void ImageData::readElement(QXmlStreamReader &reader)
{
    readTextElementInto(reader, QStringLiteral("description"), description);
}

void ImageData::writeContent(QXmlStreamWriter &writer) const
{
    writeTextElement(writer, QStringLiteral("description"), description, true);
}

} // namespace orvik::image_preferences
