#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QXmlStreamReader;
class QXmlStreamWriter;

// Numbers the user may leave blank (a port, a VLAN id): the document keeps the
// element either way, and an empty element is what "not set" looks like.
namespace orvik::image_preferences {

// When the element is `tag`: an empty text unsets the target, any other text is
// a number of the document (no number reads as 0).
void readOptionalUnsignedElementInto(QXmlStreamReader &reader, const QString &tag,
                                     std::optional<std::uint32_t> &target);

void writeOptionalUnsignedElement(QXmlStreamWriter &writer, const QString &tag,
                                  const std::optional<std::uint32_t> &value, bool present);

} // namespace orvik::image_preferences
