#pragma once

#include "HardwareTestParams.h"

namespace orvik::image_preferences {

// A test of a drive kind that runs any of three sub-tests: write, read and
// blank.
class HardwareTestParamsEx : public HardwareTestParams
{
public:
    explicit HardwareTestParamsEx(bool enabledOnly) : HardwareTestParams(enabledOnly) {}
    HardwareTestParamsEx(const QXmlStreamAttributes &attributes, bool enabledOnly);

    void writeAttributes(QXmlStreamWriter &writer) const override;

    bool writeTestEnabled = false;
    bool readTestEnabled = false;
    bool blankTestEnabled = false;
};

} // namespace orvik::image_preferences
