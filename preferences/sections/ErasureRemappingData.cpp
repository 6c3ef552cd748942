/*
 * Reads and writes the remapped-sectors setting. The shared threshold-bool code handles the
 * threshold and the on/off state. This class adds one "mandatory" attribute, which it reads and
 * writes before the shared part.
 */
#include "ErasureRemappingData.h"

#include "XmlFields.h"

namespace orvik::image_preferences {

ErasureRemappingData::ErasureRemappingData() : ThresholdBoolData("remapped", thresholdRestrictions(), QString())
{
}

const Restrictions<std::uint32_t> &ErasureRemappingData::thresholdRestrictions()
{
    // The upper end is the largest signed 32-bit value. There is no default, so no reset value is
    // given here.
    static const Restrictions<std::uint32_t> restrictions{0, 2147483647, std::nullopt};
    return restrictions;
}

bool ErasureRemappingData::readAttributes(QXmlStreamReader &reader)
{
    mandatory = readBoolAttribute(reader, QStringLiteral("mandatory"));
    return ThresholdBoolData::readAttributes(reader);
}

void ErasureRemappingData::writeContent(QXmlStreamWriter &writer) const
{
    writeBoolAttribute(writer, QStringLiteral("mandatory"), mandatory, true);
    ThresholdBoolData::writeContent(writer);
}

} // namespace orvik::image_preferences
