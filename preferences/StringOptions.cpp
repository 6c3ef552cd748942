/*
 * Reads and writes a named list of option texts and records the position of the item marked
 * selected. The chosen name is given only when that position lies inside the list.
 */
#include "StringOptions.h"

#include "XmlLists.h"
#include "XmlReadWrite.h"

#include <QXmlStreamReader>

namespace orvik::image_preferences {

std::optional<std::string> StringOptions::selectedItem() const
{
    if (!selected || *selected >= items.size())
        return std::nullopt;
    return items[*selected];
}

void readStringOptions(QXmlStreamReader &reader, StringOptions &options)
{
    readListItems(reader, [&options](QXmlStreamReader &itemReader, bool selected) {
        if (selected) {
            // The index is taken before push_back, so it is the new item's position. A later
            // marked item replaces an earlier choice.
            if (const auto index = selectionAt(options.items.size()))
                options.selected = index;
        }
        // An item without text is kept as an empty string, so that positions stay aligned with the
        // selection.
        options.items.push_back(
            readOptionalTextElement(itemReader, itemReader.name().toString()).value_or(std::string()));
    });
}

void writeStringOptions(QXmlStreamWriter &writer, const QString &tag, const QString &itemTag,
                        const StringOptions &options, bool present)
{
    std::optional<std::size_t> selected;
    if (options.selected)
        selected = *options.selected;
    writeTextList(writer, tag, itemTag, options.items, selected, present);
}

} // namespace orvik::image_preferences
