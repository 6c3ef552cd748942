/*
 * Reads and writes the sector viewer's one setting, whether it starts on its own, as a boolean
 * child element of the section. The section has no minimum version and no fix-up of its own.
 */
#pragma once

#include "Base.h"
#include "XmlFields.h"

namespace orvik::image_preferences {

// The product's sector viewer.
class HexviewerData : public Base<HexviewerData>
{
public:
    HexviewerData() : Base<HexviewerData>(QString()) {}

    static std::string defaultTagName() { return "hexviewer"; }

    void readElement(QXmlStreamReader &reader) override
    {
        parseBoolElement(reader, QStringLiteral("autostart"), autostart, false);
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        writeBoolElement(writer, QStringLiteral("autostart"), autostart, true);
    }

    bool autostart = false;
};

} // namespace orvik::image_preferences
