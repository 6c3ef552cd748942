/*
 * Reads and writes the product version as three child elements, and compares two versions field by
 * field.
 */
#include "ProductVersion.h"

namespace orvik::image_preferences {

ProductVersion::ProductVersion() : Base<ProductVersion>(QString())
{
}

void ProductVersion::readElement(QXmlStreamReader &reader)
{
    // Only generation is parsed into a number. A missing element keeps the current value, which is
    // 0 by default.
    if (const auto text = readOptionalTextElement(reader, QStringLiteral("generation")))
        generation = parseUnsigned(*text);
    readTextElementInto(reader, QStringLiteral("major"), major);
    readTextElementInto(reader, QStringLiteral("minor"), minor);
}

void ProductVersion::writeContent(QXmlStreamWriter &writer) const
{
    // All three elements are always written. Generation goes out in decimal, while major and minor
    // go out as their stored text.
    writeTextElement(writer, QStringLiteral("generation"), std::to_string(generation), true);
    writeTextElement(writer, QStringLiteral("major"), major, true);
    writeTextElement(writer, QStringLiteral("minor"), minor, true);
}

bool ProductVersion::operator==(const ProductVersion &other) const
{
    return generation == other.generation && major == other.major && minor == other.minor;
}

} // namespace orvik::image_preferences
