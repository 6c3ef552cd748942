#pragma once

#include "Base.h"
#include "NvmeOverFabricConnection.h"
#include "Property.h"

#include <vector>

namespace orvik::image_preferences {

// Remote NVMe drives reached over a fabric. The section is itself the list of
// its connections, in document order.
class NvmeOverFabrics : public Base<NvmeOverFabrics>, public std::vector<NvmeOverFabricConnection>
{
public:
    NvmeOverFabrics() : Base<NvmeOverFabrics>(QStringLiteral("4.10.0")) {}

    static std::string defaultTagName() { return "nvme_over_fabrics"; }

    // Drops every connection the product could not use.
    void fixUp() override;
    // Reads the whole element, replacing the list.
    bool readAttributes(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    Property<bool, bool> enabled;
};

} // namespace orvik::image_preferences
