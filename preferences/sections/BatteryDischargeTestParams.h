#pragma once

#include "BatteryTestParams.h"

namespace orvik::image_preferences {

// A battery test that discharges for a while and fails when more charge than
// the threshold is lost. The document counts the duration in seconds, the
// tool in whole minutes.
class BatteryDischargeTestParams : public BatteryTestParams
{
public:
    explicit BatteryDischargeTestParams(bool enabledOnly);
    BatteryDischargeTestParams(const QXmlStreamAttributes &attributes, bool enabledOnly);

    // Unlike the battery test, its automatic flag does not follow the version.
    void setVersions(const QVersionNumber &documentVersion, const QVersionNumber &minimumVersion) override
    {
        HardwareTestParams::setVersions(documentVersion, minimumVersion);
    }
    void writeAttributes(QXmlStreamWriter &writer) const override;

    std::uint32_t minutes;
};

} // namespace orvik::image_preferences
