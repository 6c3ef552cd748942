#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// The hardware tests the booted product runs before erasing.
class HardwareTestsData : public Base<HardwareTestsData>
{
public:
    HardwareTestsData() : Base<HardwareTestsData>(QString()) {}

    static std::string defaultTagName() { return "hardware_tests"; }

    void writeContent(QXmlStreamWriter &) const override {}

    Property<bool, bool> enabled;
};

} // namespace orvik::image_preferences
