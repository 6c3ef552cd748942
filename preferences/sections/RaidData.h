#pragma once

#include "Base.h"
#include "Property.h"

namespace orvik::image_preferences {

// How RAID arrays are presented to the erasure.
class RaidData : public Base<RaidData>
{
public:
    RaidData() : Base<RaidData>(QString()) {}

    static std::string defaultTagName() { return "raid"; }

    // Written for the product, never read: it always follows from the
    // logical disks being shown.
    bool killLogicalDisks() const { return !showLogicalDisks.get(); }

    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    Property<bool, bool> showLogicalDisks;
    bool enablePassthrough = false;
};

} // namespace orvik::image_preferences
