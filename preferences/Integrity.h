/*
 * Keeps the document's check value as the plain text of one element and writes that text back
 * unchanged.
 */
#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// The document's check value; see ImagePreferences::integrityHash.
class Integrity : public Base<Integrity>
{
public:
    Integrity() : Base<Integrity>(QString()) {}

    static std::string defaultTagName() { return "integrity"; }

    // The value is taken in the attribute step by reading the whole text of this element, and the
    // step always reports success.
    bool readAttributes(QXmlStreamReader &reader) override
    {
        readTextElementInto(reader, elementName(), value);
        return true;
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        writer.writeCharacters(QString::fromStdString(value));
    }

    std::string value;
};

} // namespace orvik::image_preferences
