/*
 * Walks a list container up to its own end tag and hands each item, with its selected mark, to a
 * callback. It also narrows a list index to the 8-bit selection.
 */
#include "XmlLists.h"

#include "XmlReadWrite.h"

#include <QXmlStreamReader>

#include <limits>

namespace orvik::image_preferences {

void readListItems(QXmlStreamReader &reader,
                   const std::function<void(QXmlStreamReader &reader, bool selected)> &readItem)
{
    // The names are copied here because the reader moves on and its current name changes with each
    // token.
    const QString listTag = reader.name().toString();
    const QString itemTag = reader.attributes().value(QStringLiteral("key")).toString();
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == itemTag)
            readItem(reader, isSelectedItem(reader));
        else if (reader.isEndElement() && reader.name() == listTag)
            return;
    }
}

std::optional<unsigned char> selectionAt(std::size_t index)
{
    // Index 255 still fits; index 256 gives no selection.
    if (index > std::numeric_limits<unsigned char>::max())
        return std::nullopt;
    return static_cast<unsigned char>(index);
}

} // namespace orvik::image_preferences
