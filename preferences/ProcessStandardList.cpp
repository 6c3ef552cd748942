/*
 * Reads a standards list one item at a time, records the position of the item marked selected as
 * the choice, and writes the list back with that position.
 */
#include "ProcessStandardList.h"

#include "XmlLists.h"

namespace orvik::image_preferences {

void ProcessStandardList::read(QXmlStreamReader &reader)
{
    readListItems(reader, [this](QXmlStreamReader &itemReader, bool isSelected) {
        if (isSelected) {
            // The index is taken before the item is appended, so it is the item's own position: a
            // marked third item gives 2. A later marked item replaces an earlier choice.
            if (const auto index = selectionAt(standards.size()))
                selected.set(index);
        }
        standards.emplace_back(itemReader);
    });
}

const ProcessStandardData *ProcessStandardList::selectedStandard() const
{
    const std::optional<unsigned char> index = selected.get();
    if (!index || *index >= standards.size())
        return nullptr;
    return &standards[*index];
}

void ProcessStandardList::write(QXmlStreamWriter &writer, const QString &tag, bool present) const
{
    // The stored narrow index is widened for the writer; with no choice, no selection is written.
    std::optional<std::size_t> selection;
    if (selected.get())
        selection = *selected.get();
    writeSectionList(writer, tag, standards, selection, present);
}

} // namespace orvik::image_preferences
