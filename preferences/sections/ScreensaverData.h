/*
 * Declares the screensaver section: a locked attribute on the element, then timeout and
 * show_exceptions as child elements, all written on every save.
 */
#pragma once

#include "Base.h"
#include "XmlFields.h"

#include <cstdint>

namespace orvik::image_preferences {

// The product's screensaver.
class ScreensaverData : public Base<ScreensaverData>
{
public:
    ScreensaverData() : Base<ScreensaverData>(QString()) {}

    static std::string defaultTagName() { return "screensaver"; }

    bool readAttributes(QXmlStreamReader &reader) override
    {
        locked = readBoolAttribute(reader, QStringLiteral("locked"));
        // Returns false, whereas sections that take their whole element in readAttributes return
        // true; this section still has child elements for readElement.
        return false;
    }
    void readElement(QXmlStreamReader &reader) override
    {
        // The timeout is read as an unsigned count of seconds, which is also how it is written
        // back.
        readUnsignedElementInto(reader, QStringLiteral("timeout"), timeout);
        parseBoolElement(reader, QStringLiteral("show_exceptions"), showExceptions, false);
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        writeBoolAttribute(writer, QStringLiteral("locked"), locked, true);
        writeUnsignedElement(writer, QStringLiteral("timeout"), timeout, true);
        writeBoolElement(writer, QStringLiteral("show_exceptions"), showExceptions, true);
    }

    bool locked = false;
    // Seconds; 0 means no screensaver.
    std::uint32_t timeout = 0;
    bool showExceptions = false;
};

} // namespace orvik::image_preferences
