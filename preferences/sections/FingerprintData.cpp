/*
 * Reads and writes the fingerprint's sector and keeps it inside a range. The lower end of that
 * range is supplied from outside the document through setMinLocation.
 */
#include "FingerprintData.h"

#include <algorithm>

namespace orvik::image_preferences {

namespace {

Restrictions<std::uint64_t> restrictionsFor(std::uint64_t minimum)
{
    // min and max keep the range ordered. For example, a minimum of 1000000000000 gives the range
    // 999999999999 to 1000000000000.
    return {std::min(minimum, FingerprintData::maxLocation), std::max(minimum, FingerprintData::maxLocation),
            std::nullopt};
}

} // namespace

Restrictions<std::uint64_t> FingerprintData::locationRestrictions() const
{
    return restrictionsFor(minLocation.get());
}

void FingerprintData::setMinLocation(std::uint64_t minimum)
{
    // Clamped before the listeners run, so that they see a location inside
    // the range they are told about.
    location = restrictionsFor(minimum).clamp(location);
    minLocation.set(minimum);
}

void FingerprintData::readElement(QXmlStreamReader &reader)
{
    EnablableElementData::readElement(reader);
    // Text that is not a base-10 number reads as 0. The value is not clamped here; only a later
    // setMinLocation does that.
    if (const auto text = readOptionalTextElement(reader, QStringLiteral("location")))
        location = QString::fromStdString(*text).toULongLong(nullptr, 10);
}

void FingerprintData::writeContent(QXmlStreamWriter &writer) const
{
    EnablableElementData::writeContent(writer);
    writeTextElement(writer, QStringLiteral("location"), std::to_string(location), true);
}

} // namespace orvik::image_preferences
