#pragma once

#include "EnablableElementData.h"
#include "EnumNameTable.h"

#include <cstdint>
#include <string>

namespace orvik::image_preferences {

// Formatting drives after erasure, and with which file system. The editing
// model picks the file system by its number.
class FormatDiskData : public EnablableElementData<FormatDiskData>
{
public:
    enum Type : std::uint32_t { Exfat = 0, Fat32 = 1, Ntfs = 2 };

    FormatDiskData() : EnablableElementData<FormatDiskData>(QString()) {}

    static std::string defaultTagName() { return "format_disk"; }

    // A type without a name stays stored and is written as "Unknown", which
    // reads back as exFAT.
    static const EnumNameTable<std::uint32_t> &formatDiskTypeNames();
    static std::string typeName(std::uint32_t value) { return formatDiskTypeNames().name(value); }

    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    std::uint32_t type = Exfat;
};

} // namespace orvik::image_preferences
