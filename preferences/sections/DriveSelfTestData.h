#pragma once

#include "Base.h"
#include "EnumNameTable.h"

#include <cstdint>

namespace orvik::image_preferences {

// The self-test run on each drive before erasure: 0 none, 1 short,
// 2 conveyance, 3 extended. The product names no "none" test: whether a test
// runs at all is the element's text, and the attribute names which one.
class DriveSelfTestData : public Base<DriveSelfTestData>
{
public:
    DriveSelfTestData() : Base<DriveSelfTestData>(QString()) {}

    static std::string defaultTagName() { return "drive_self_test"; }

    bool readAttributes(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    std::uint32_t type = 0;
};

// 0 and 1 are both "short", so reading "short" gives 0 and the text decides.
const EnumNameTable<std::uint32_t> &driveSelfTestTypeNames();

} // namespace orvik::image_preferences
