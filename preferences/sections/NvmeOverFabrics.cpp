/*
 * Reads, writes and prunes the list of NVMe over Fabrics connections. The enabled flag is kept as
 * an attribute and each connection as a child element.
 */
#include "NvmeOverFabrics.h"

#include "XmlFields.h"
#include "XmlLists.h"

#include <algorithm>

namespace orvik::image_preferences {

void NvmeOverFabrics::fixUp()
{
    // Erase-remove drops the invalid connections while the rest keep their document order.
    erase(std::remove_if(begin(), end(),
                         [](const NvmeOverFabricConnection &connection) { return !connection.isValid(); }),
          end());
}

bool NvmeOverFabrics::readAttributes(QXmlStreamReader &reader)
{
    // The list is cleared first, so reading does not append to connections already held.
    clear();
    enabled.set(readBoolAttribute(reader, QStringLiteral("enabled")));
    // With a different element name, only the flag is taken and the list stays empty.
    if (reader.name() != elementName())
        return false;
    readSectionList(reader, *this);
    return true;
}

void NvmeOverFabrics::writeContent(QXmlStreamWriter &writer) const
{
    writeBoolAttribute(writer, QStringLiteral("enabled"), enabled.get(), true);
    writeListAttributes(writer, QString::fromStdString(NvmeOverFabricConnection::defaultTagName()));
    for (const NvmeOverFabricConnection &connection : *this)
        connection.write(writer, false);
}

} // namespace orvik::image_preferences
