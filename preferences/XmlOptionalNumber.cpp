/*
 * Reads and writes unsigned numbers that may be unset; in both directions an empty element stands
 * for unset.
 */
#include "XmlOptionalNumber.h"

#include "XmlReadWrite.h"

#include <string>

namespace orvik::image_preferences {

void readOptionalUnsignedElementInto(QXmlStreamReader &reader, const QString &tag, std::optional<std::uint32_t> &target)
{
    const auto text = readOptionalTextElement(reader, tag);
    // A different element leaves the target untouched, set or unset.
    if (!text)
        return;
    if (text->empty())
        target.reset();
    else
        target = parseUnsigned(*text);
}

void writeOptionalUnsignedElement(QXmlStreamWriter &writer, const QString &tag,
                                  const std::optional<std::uint32_t> &value, bool present)
{
    // An unset value still writes an element, with empty text, whenever present is true.
    writeTextElement(writer, tag, value ? std::to_string(*value) : std::string(), present);
}

} // namespace orvik::image_preferences
