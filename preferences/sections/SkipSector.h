#pragma once

#include "Base.h"

#include <cstdint>
#include <string>

namespace orvik::image_preferences {

// A range of sectors that verification leaves out, with a note on why. The
// editor checks the ranges against each other; a range holds plain values.
class SkipSector : public Base<SkipSector>
{
public:
    SkipSector() : Base<SkipSector>(QString()) {}
    SkipSector(std::int64_t start, std::int64_t end, std::string text);

    // Builds the item from the list element the reader stands on.
    explicit SkipSector(QXmlStreamReader &reader) : SkipSector() { readIfMatches(reader); }

    static std::string defaultTagName() { return "exclude_verification_range"; }
    // The product's limit for the comment, in bytes of UTF-8.
    static constexpr std::size_t maxCommentBytes = 256;

    void fixUp() override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    std::int64_t startSector = 0;
    std::int64_t endSector = 0;
    std::string comment;
};

} // namespace orvik::image_preferences
