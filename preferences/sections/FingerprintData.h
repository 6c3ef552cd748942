#pragma once

#include "EnablableElementData.h"
#include "Property.h"
#include "Restrictions.h"

#include <cstdint>

namespace orvik::image_preferences {

// The fingerprint written onto erased drives, and the sector it goes to. The
// lowest allowed sector is not part of the document: the document's rules
// raise it while an asset report claims the start of the drive.
class FingerprintData : public EnablableElementData<FingerprintData>
{
public:
    static constexpr std::uint64_t maxLocation = 999999999999ULL;

    FingerprintData() : EnablableElementData<FingerprintData>(QString()) {}

    static std::string defaultTagName() { return "fingerprint"; }

    Restrictions<std::uint64_t> locationRestrictions() const;
    // Always clamps the location, also when the minimum is unchanged, so a
    // location read from a document is brought into range.
    void setMinLocation(std::uint64_t minimum);

    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    std::uint64_t location = 0;
    Property<std::uint64_t> minLocation;
};

} // namespace orvik::image_preferences
