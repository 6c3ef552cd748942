#pragma once

#include "HardwareTestParams.h"
#include "Restrictions.h"

#include <cstdint>

namespace orvik::image_preferences {

// A battery test that fails below a threshold. Reading clamps the threshold
// into the test's range; a missing or empty one gives the section's default.
class BatteryTestParams : public HardwareTestParams
{
public:
    BatteryTestParams(bool enabledOnly, std::uint32_t threshold, const Restrictions<std::uint32_t> &restrictions);
    BatteryTestParams(const QXmlStreamAttributes &attributes, bool enabledOnly, std::uint32_t defaultThreshold,
                      const Restrictions<std::uint32_t> &restrictions);

    // Products before 4.8.0 run the battery test without an operator.
    void setVersions(const QVersionNumber &documentVersion, const QVersionNumber &minimumVersion) override;
    void writeAttributes(QXmlStreamWriter &writer) const override;

    std::uint32_t threshold;
    Restrictions<std::uint32_t> restrictions;
};

} // namespace orvik::image_preferences
