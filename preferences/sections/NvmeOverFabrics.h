#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// Remote NVMe drives reached over a fabric.
class NvmeOverFabrics : public Base<NvmeOverFabrics>
{
public:
    NvmeOverFabrics() : Base<NvmeOverFabrics>(QStringLiteral("4.10.0")) {}

    static std::string defaultTagName() { return "nvme_over_fabrics"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
