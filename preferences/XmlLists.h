#pragma once

#include "XmlListGuard.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace orvik::image_preferences {

// Reads the list container the reader stands on: every start element named by
// the container's "key" is handed to `readItem` together with its "selected"
// mark, up to the container's own end element.
void readListItems(QXmlStreamReader &reader,
                   const std::function<void(QXmlStreamReader &reader, bool selected)> &readItem);

// A selection is kept in 8 bits; an item beyond that cannot be selected, and
// marking it must not select a different item.
std::optional<unsigned char> selectionAt(std::size_t index);

// Reads a list of items that are sections themselves, constructing each from the
// reader and appending it.
template <typename Item>
void readSectionList(QXmlStreamReader &reader, std::vector<Item> &items)
{
    readListItems(reader, [&items](QXmlStreamReader &itemReader, bool) { items.emplace_back(itemReader); });
}

// Writes a list of sections, each through its own element write; only the item
// at `selected`, if any, carries selected="true".
template <typename Item>
void writeSectionList(QXmlStreamWriter &writer, const QString &tag, const std::vector<Item> &items,
                      std::optional<std::size_t> selected, bool present)
{
    if (!present)
        return;
    XmlListGuard list(writer, tag, QString::fromStdString(Item::defaultTagName()));
    for (std::size_t index = 0; index < items.size(); ++index)
        items[index].write(writer, selected == index);
}

} // namespace orvik::image_preferences
