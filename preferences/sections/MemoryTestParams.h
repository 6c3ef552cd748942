#pragma once

#include "HardwareTestParams.h"

#include <cstdint>

namespace orvik::image_preferences {

// The memory test and how many passes it runs. Reading stores the count as
// it is; the section's fix-up brings it into range.
class MemoryTestParams : public HardwareTestParams
{
public:
    explicit MemoryTestParams(bool enabledOnly);
    MemoryTestParams(const QXmlStreamAttributes &attributes, bool enabledOnly);

    void writeAttributes(QXmlStreamWriter &writer) const override;

    std::uint32_t passes;
};

} // namespace orvik::image_preferences
