#pragma once

#include "ThresholdBoolData.h"

namespace orvik::image_preferences {

// Whether remapped sectors are erased, with the count of remapped sectors that
// fails the erasure (0: no such check). The product reads the count as a
// signed number, hence the limit.
class ErasureRemappingData : public ThresholdBoolData
{
public:
    ErasureRemappingData();

    static const Restrictions<std::uint32_t> &thresholdRestrictions();

    bool readAttributes(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    // Not shown to the user; kept so that a loaded value is written back.
    bool mandatory = false;
};

} // namespace orvik::image_preferences
