#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// The product's sector viewer.
class HexviewerData : public Base<HexviewerData>
{
public:
    HexviewerData() : Base<HexviewerData>(QString()) {}

    static std::string defaultTagName() { return "hexviewer"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
