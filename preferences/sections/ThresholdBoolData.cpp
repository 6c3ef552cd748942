/*
 * Keeps a switch as the element's boolean text and its limit as a threshold attribute, held within
 * the range given at construction.
 */
#include "ThresholdBoolData.h"

#include "XmlFields.h"

namespace orvik::image_preferences {

ThresholdBoolData::ThresholdBoolData(std::string elementName, const Restrictions<std::uint32_t> &range,
                                     const QString &minimalVersion)
    : VariantBase<ThresholdBoolData>(std::move(elementName), minimalVersion)
    , threshold(range.minimum)
    , restrictions(range)
{
}

void ThresholdBoolData::fixUp()
{
    threshold = restrictions.clamp(threshold);
}

bool ThresholdBoolData::readAttributes(QXmlStreamReader &reader)
{
    threshold = parseUnsigned(readAttributeString(reader, QStringLiteral("threshold")));
    value.set(readBoolText(reader));
    // Run on every read, so a threshold above the range maximum is clamped to it at once; an off
    // switch still keeps its threshold in memory.
    fixUp();
    return true;
}

void ThresholdBoolData::writeContent(QXmlStreamWriter &writer) const
{
    writeUnsignedAttribute(writer, QStringLiteral("threshold"), value.get() ? threshold : restrictions.minimum);
    writeBoolText(writer, value.get());
}

} // namespace orvik::image_preferences
