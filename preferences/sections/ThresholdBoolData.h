#pragma once

#include "Property.h"
#include "Restrictions.h"
#include "VariantBase.h"

#include <cstdint>

namespace orvik::image_preferences {

// A switch with a limit, such as "fail once this many write errors occurred".
// The limit only means something while the switch is on; while it is off the
// range minimum is written in its place.
class ThresholdBoolData : public VariantBase<ThresholdBoolData>
{
public:
    ThresholdBoolData(std::string elementName, const Restrictions<std::uint32_t> &restrictions,
                      const QString &minimalVersion);

    static std::string defaultTagName() { return {}; }

    void fixUp() override;
    bool readAttributes(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    std::uint32_t threshold;
    Restrictions<std::uint32_t> restrictions;
    Property<bool, bool> value;
};

} // namespace orvik::image_preferences
