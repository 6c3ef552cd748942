#pragma once

#include "BootCfgData.h"

namespace orvik {

// The GRUB configuration: "set default=NAME", then per entry a "menuentry ... --id=NAME"
// line and a "linuxefi KERNEL ..." kernel line. Only positions are taken from it: the
// modes and option values come from the legacy configuration.
class BootingParameters::UEFIData final : public BootingParameters::BootCfgData
{
public:
    UEFIData(BootingParameters &owner, const std::vector<unsigned char> &text);

    std::vector<unsigned char> serialize() const override;
    void setCustomOptions(const std::string &options) override;
    std::string customOptions() const override;
};

} // namespace orvik
