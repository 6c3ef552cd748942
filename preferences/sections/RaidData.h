#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// How RAID arrays are presented to the erasure.
class RaidData : public Base<RaidData>
{
public:
    RaidData() : Base<RaidData>(QString()) {}

    static std::string defaultTagName() { return "raid"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
