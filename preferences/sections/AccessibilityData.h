/*
 * One preferences section with three accessibility flags and a speaking rate, each read from and
 * written to its own child element; the section writes every element, whatever its value.
 */
#pragma once

#include "Base.h"
#include "XmlFields.h"

#include <cstdint>

namespace orvik::image_preferences {

// Accessibility aids of the product's user interface.
class AccessibilityData : public Base<AccessibilityData>
{
public:
    AccessibilityData() : Base<AccessibilityData>(QString()) {}

    static std::string defaultTagName() { return "accessibility"; }

    // Each child start element is offered to all four readers in turn. Only the reader whose tag
    // matches consumes it, and the others leave their fields alone.
    void readElement(QXmlStreamReader &reader) override
    {
        parseBoolElement(reader, QStringLiteral("available"), available, false);
        parseBoolElement(reader, QStringLiteral("enabled"), enabled, false);
        parseBoolElement(reader, QStringLiteral("key_echo"), keyEcho, false);
        readSignedElementInto(reader, QStringLiteral("speaking_rate"), speakingRate);
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        // The flags are written as words, false included, and read back in text mode, so a
        // document holding "1" reads as false.
        writeBoolElement(writer, QStringLiteral("available"), available, true);
        writeBoolElement(writer, QStringLiteral("enabled"), enabled, true);
        writeBoolElement(writer, QStringLiteral("key_echo"), keyEcho, true);
        writeSignedElement(writer, QStringLiteral("speaking_rate"), speakingRate, true);
    }

    bool available = false;
    // The screen reader.
    bool enabled = false;
    bool keyEcho = false;
    // The rate is kept as read, with no clamping here, and may be negative.
    std::int32_t speakingRate = 0;
};

} // namespace orvik::image_preferences
