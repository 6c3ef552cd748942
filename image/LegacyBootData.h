#pragma once

#include "BootCfgData.h"

namespace orvik {

// The ISOLINUX configuration: "default NAME", then per entry "label NAME", a
// "menu label TITLE" line and an "append ..." kernel line. It yields the mode list,
// the selected mode and the option values.
class BootingParameters::LegacyBootData final : public BootingParameters::BootCfgData
{
public:
    LegacyBootData(BootingParameters &owner, const std::vector<unsigned char> &text);

    std::vector<unsigned char> serialize() const override;
    void setCustomOptions(const std::string &options) override;
    std::string customOptions() const override;
};

} // namespace orvik
