/*
 * Keeps a section's protocol list to the keys it knows, and repairs the selected index as entries
 * are removed.
 */
#include "NetworkProtocolsData.h"

#include <QXmlStreamReader>

#include <cstddef>

namespace orvik::image_preferences {

void NetworkProtocolsData::readElement(QXmlStreamReader &reader)
{
    if (reader.isStartElement() && reader.name() == QLatin1String("protocols"))
        readStringOptions(reader, protocols);
}

void NetworkProtocolsData::writeContent(QXmlStreamWriter &writer) const
{
    writeStringOptions(writer, QStringLiteral("protocols"), QStringLiteral("protocol"), protocols, true);
}

void NetworkProtocolsData::fixUp()
{
    auto &items = protocols.items;
    auto &selected = protocols.selected;
    std::size_t position = 0;
    while (position < items.size()) {
        if (m_available.count(items[position]) != 0) {
            ++position;
            continue;
        }
        // position is not advanced after an erase, since the next item has moved into it.
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(position));
        // Example: items a,b,c with c selected at 2; dropping b shifts the selection to 1, still
        // c. Dropping a selected b at 1 moves the selection to 0, the entry before. Dropping a
        // selected entry 0 clears it.
        if (selected && *selected >= position) {
            if (*selected == 0)
                selected.reset();
            else
                --*selected;
        }
    }
    // A cleared selection falls back to the first remaining item.
    if (!selected && !items.empty())
        selected = 0;
}

} // namespace orvik::image_preferences
