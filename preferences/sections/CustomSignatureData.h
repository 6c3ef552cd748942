#pragma once

#include "EnablableElementData.h"

#include <string>

namespace orvik::image_preferences {

// Whether the image carries its own report-signing key, and that key's label.
// The controller switches it with the key; the label names exported key files.
class CustomSignatureData : public EnablableElementData<CustomSignatureData>
{
public:
    CustomSignatureData() : EnablableElementData<CustomSignatureData>(QStringLiteral("3.4.0")) {}

    static std::string defaultTagName() { return "custom_signature"; }

    void readElement(QXmlStreamReader &reader) override
    {
        EnablableElementData::readElement(reader);
        readTextElementInto(reader, QStringLiteral("label"), label);
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        EnablableElementData::writeContent(writer);
        writeTextElement(writer, QStringLiteral("label"), label, true);
    }

    std::string label;
};

} // namespace orvik::image_preferences
