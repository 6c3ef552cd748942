#pragma once

#include "VariantBase.h"

namespace orvik::image_preferences {

// When the booted product shuts the machine down or restarts it; one class for
// both, told apart by element name.
class SystemTerminationData : public VariantBase<SystemTerminationData>
{
public:
    explicit SystemTerminationData(std::string elementName)
        : VariantBase<SystemTerminationData>(std::move(elementName), QString())
    {
    }

    static std::string defaultTagName() { return {}; }

    void readElement(QXmlStreamReader &reader) override
    {
        parseBoolProperty(reader, QStringLiteral("after_erasure"), after_erasure, false);
        parseBoolProperty(reader, QStringLiteral("after_successful_erasure"), after_successful_erasure, false);
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        writeBoolElement(writer, QStringLiteral("after_erasure"), after_erasure.get(), true);
        writeBoolElement(writer, QStringLiteral("after_successful_erasure"), after_successful_erasure.get(), true);
    }

    Property<bool, bool> after_erasure;
    Property<bool, bool> after_successful_erasure;
};

} // namespace orvik::image_preferences
