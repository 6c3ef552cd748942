#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// A section switched on and off by its child "enabled". Sections with more
// content call these overrides first, so "enabled" is always the first child
// written and is read wherever it stands.
template <typename T>
class EnablableElementData : public Base<T>
{
public:
    explicit EnablableElementData(const QString &minimalVersion) : Base<T>(minimalVersion) {}

    void readElement(QXmlStreamReader &reader) override
    {
        parseBoolProperty(reader, QStringLiteral("enabled"), enabled, false);
    }

    void writeContent(QXmlStreamWriter &writer) const override
    {
        writeBoolElement(writer, QStringLiteral("enabled"), enabled.get(), true);
    }

    Property<bool, bool> enabled;
};

} // namespace orvik::image_preferences
