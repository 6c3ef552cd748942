#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// Accessibility aids of the product's user interface.
class AccessibilityData : public Base<AccessibilityData>
{
public:
    AccessibilityData() : Base<AccessibilityData>(QString()) {}

    static std::string defaultTagName() { return "accessibility"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
