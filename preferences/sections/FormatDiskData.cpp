/*
 * Reads and writes the format-after-erasure section. It stores the file system as a number and
 * names it through a table whose fallback is exFAT.
 */
#include "FormatDiskData.h"

namespace orvik::image_preferences {

const EnumNameTable<std::uint32_t> &FormatDiskData::formatDiskTypeNames()
{
    static const EnumNameTable<std::uint32_t> table({{Exfat, "exfat"}, {Fat32, "fat32"}, {Ntfs, "ntfs"}}, Exfat);
    return table;
}

void FormatDiskData::readElement(QXmlStreamReader &reader)
{
    EnablableElementData::readElement(reader);
    if (const auto name = readOptionalTextElement(reader, QStringLiteral("type")))
        type = formatDiskTypeNames().value(*name);
}

void FormatDiskData::writeContent(QXmlStreamWriter &writer) const
{
    EnablableElementData::writeContent(writer);
    writeTextElement(writer, QStringLiteral("type"), typeName(type), true);
}

} // namespace orvik::image_preferences
