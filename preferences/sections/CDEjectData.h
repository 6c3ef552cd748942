#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// When the boot medium is ejected.
class CDEjectData : public Base<CDEjectData>
{
public:
    CDEjectData() : Base<CDEjectData>(QString()) {}

    static std::string defaultTagName() { return "cd_eject"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
