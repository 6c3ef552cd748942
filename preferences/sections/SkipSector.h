#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// A range of sectors that verification leaves out.
class SkipSector : public Base<SkipSector>
{
public:
    SkipSector() : Base<SkipSector>(QString()) {}

    // Builds the item from the list element the reader stands on.
    explicit SkipSector(QXmlStreamReader &reader) : SkipSector() { read(reader); }

    static std::string defaultTagName() { return "exclude_verification_range"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
