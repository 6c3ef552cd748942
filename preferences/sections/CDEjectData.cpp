/*
 * Reads and writes the four eject flags as boolean child elements, in one order shared by both
 * directions.
 */
#include "CDEjectData.h"

namespace orvik::image_preferences {

void CDEjectData::readElement(QXmlStreamReader &reader)
{
    // The names and order match writeContent, so a document this code writes reads back flag by
    // flag.
    parseBoolElement(reader, QStringLiteral("after_boot"), afterBoot, false);
    parseBoolElement(reader, QStringLiteral("after_erasure"), afterErasure, false);
    parseBoolElement(reader, QStringLiteral("after_report"), afterReport, false);
    parseBoolElement(reader, QStringLiteral("at_shutdown"), atShutdown, false);
}

void CDEjectData::writeContent(QXmlStreamWriter &writer) const
{
    // Every flag is written, false or true.
    writeBoolElement(writer, QStringLiteral("after_boot"), afterBoot, true);
    writeBoolElement(writer, QStringLiteral("after_erasure"), afterErasure, true);
    writeBoolElement(writer, QStringLiteral("after_report"), afterReport, true);
    writeBoolElement(writer, QStringLiteral("at_shutdown"), atShutdown, true);
}

} // namespace orvik::image_preferences
