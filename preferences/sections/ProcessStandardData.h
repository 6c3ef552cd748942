#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// An erasure or verification standard the product offers.
class ProcessStandardData : public Base<ProcessStandardData>
{
public:
    ProcessStandardData() : Base<ProcessStandardData>(QString()) {}

    // Builds the item from the list element the reader stands on.
    explicit ProcessStandardData(QXmlStreamReader &reader) : ProcessStandardData() { read(reader); }

    static std::string defaultTagName() { return "standard"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
