/*
 * Reads and writes the RAID section as child elements. kill_logical_disks is written but never
 * read because it is the inverse of show_logical_disks: a shown true for one is written as false
 * for the other.
 */
#include "RaidData.h"

namespace orvik::image_preferences {

void RaidData::readElement(QXmlStreamReader &reader)
{
    parseBoolProperty(reader, QStringLiteral("show_logical_disks"), showLogicalDisks, false);
    parseBoolElement(reader, QStringLiteral("enable_passthrough"), enablePassthrough, false);
}

void RaidData::writeContent(QXmlStreamWriter &writer) const
{
    writeBoolElement(writer, QStringLiteral("show_logical_disks"), showLogicalDisks.get(), true);
    writeBoolElement(writer, QStringLiteral("enable_passthrough"), enablePassthrough, true);
    writeBoolElement(writer, QStringLiteral("kill_logical_disks"), killLogicalDisks(), true);
}

} // namespace orvik::image_preferences
