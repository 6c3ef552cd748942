#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// A field the operator fills in for the report.
class CustomField : public Base<CustomField>
{
public:
    CustomField() : Base<CustomField>(QString()) {}

    // Builds the item from the list element the reader stands on.
    explicit CustomField(QXmlStreamReader &reader) : CustomField() { read(reader); }

    static std::string defaultTagName() { return "custom_field"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
