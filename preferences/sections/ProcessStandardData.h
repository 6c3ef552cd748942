#pragma once

#include "Base.h"
#include "Property.h"

#include <cstdint>
#include <string>

namespace orvik::image_preferences {

// An erasure or verification standard the product offers, such as
// "nist_purge"; standards that overwrite with a pattern carry it here.
class ProcessStandardData : public Base<ProcessStandardData>
{
public:
    ProcessStandardData() : Base<ProcessStandardData>(QString()) {}

    // Builds the item from the list element the reader stands on.
    explicit ProcessStandardData(QXmlStreamReader &reader) : ProcessStandardData() { readIfMatches(reader); }

    static std::string defaultTagName() { return "standard"; }

    bool readAttributes(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    Property<bool, bool> enabled;
    std::string id;
    std::string displayName;
    // "0x" and up to eight upper-case hexadecimal digits, as the editor writes it.
    std::string pattern;
    // "static" or "aperiodic_random".
    std::string patternType;
    // Percent of the drive verified by default; 0 leaves it to the document's
    // table of minimums. Follows the identifier, so it is never written.
    std::uint32_t verificationPercentage = 0;
};

} // namespace orvik::image_preferences
