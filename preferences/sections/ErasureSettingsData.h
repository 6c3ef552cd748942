#pragma once

#include "Base.h"
#include "Property.h"
#include "XmlFields.h"

namespace orvik::image_preferences {

// Whether the operator may change the erasure (or verification) settings on
// the product's screen.
class ErasureSettingsData : public Base<ErasureSettingsData>
{
public:
    ErasureSettingsData() : Base<ErasureSettingsData>(QStringLiteral("4.0.0")) {}

    static std::string defaultTagName() { return "erasure_settings"; }

    bool readAttributes(QXmlStreamReader &reader) override
    {
        locked.set(readBoolAttribute(reader, QStringLiteral("locked")));
        return true;
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        writeBoolAttribute(writer, QStringLiteral("locked"), locked.get(), true);
    }

    Property<bool, bool> locked;
};

} // namespace orvik::image_preferences
