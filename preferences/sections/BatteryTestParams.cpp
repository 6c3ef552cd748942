/*
 * Holds the threshold and its range, which the battery tests share. Reading from attributes clamps
 * the parsed threshold into the range, but the plain constructor stores the given threshold as it
 * is. Writing adds the threshold after the base attributes.
 */
#include "BatteryTestParams.h"

#include "XmlFields.h"
#include "XmlReadWrite.h"
#include "XmlVersionNumber.h"

namespace orvik::image_preferences {

namespace {

std::uint32_t thresholdFrom(const std::string &text, std::uint32_t defaultThreshold)
{
    // Only empty text takes the default; any other text is parsed here, and the caller clamps it.
    return text.empty() ? defaultThreshold : parseUnsigned(text);
}

} // namespace

BatteryTestParams::BatteryTestParams(bool enabledOnly, std::uint32_t threshold,
                                     const Restrictions<std::uint32_t> &restrictions)
    : HardwareTestParams(enabledOnly), threshold(threshold), restrictions(restrictions)
{
}

BatteryTestParams::BatteryTestParams(const QXmlStreamAttributes &attributes, bool enabledOnly,
                                     std::uint32_t defaultThreshold, const Restrictions<std::uint32_t> &restrictions)
    : HardwareTestParams(attributes, enabledOnly)
    , threshold(restrictions.clamp(
          thresholdFrom(readAttributeString(attributes, QStringLiteral("threshold")), defaultThreshold)))
    , restrictions(restrictions)
{
}

void BatteryTestParams::setVersions(const QVersionNumber &documentVersion, const QVersionNumber &minimumVersion)
{
    HardwareTestParams::setVersions(documentVersion, minimumVersion);
    // Set after the base call. The comparison is strict: a 4.7.x document gives true, and a 4.8.0
    // document gives false.
    automatic = documentVersion < parseXmlVersion(QStringLiteral("4.8.0"));
}

void BatteryTestParams::writeAttributes(QXmlStreamWriter &writer) const
{
    HardwareTestParams::writeAttributes(writer);
    writeUnsignedAttribute(writer, QStringLiteral("threshold"), threshold);
}

} // namespace orvik::image_preferences
