#pragma once

#include "EnablableElementData.h"

namespace orvik::image_preferences {

// Whether a bootable report is written onto erased drives.
class BootableReportData : public EnablableElementData<BootableReportData>
{
public:
    BootableReportData() : EnablableElementData<BootableReportData>(QString()) {}

    static std::string defaultTagName() { return "bootable_report"; }
};

} // namespace orvik::image_preferences
