/*
 * Writes the list form of the document: a container element marked type="array", whose key names
 * the item tag, then one element per item. The list guard opens the container through its
 * element-guard member and adds the list attributes right after, so they land before any item is
 * written and the container closes when the guard dies.
 */
#include "XmlListGuard.h"

#include "XmlReadWrite.h"

#include <QXmlStreamWriter>

namespace orvik::image_preferences {

XmlListGuard::XmlListGuard(QXmlStreamWriter &writer, const QString &tag, const QString &itemTag)
    : m_container(writer, tag)
{
    writeListAttributes(writer, itemTag);
}

void writeListAttributes(QXmlStreamWriter &writer, const QString &itemTag)
{
    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("array"));
    writeStringAttribute(writer, QStringLiteral("key"), itemTag.toStdString(), true);
}

void writeTextItem(QXmlStreamWriter &writer, const QString &itemTag, const std::string &text, bool selected)
{
    XmlElementGuard item(writer, itemTag);
    // The value is always true and is written only when selected, so unselected items carry no
    // selected attribute at all.
    writeBoolAttribute(writer, QStringLiteral("selected"), true, selected);
    writer.writeCharacters(QString::fromStdString(text));
}

void writeTextList(QXmlStreamWriter &writer, const QString &tag, const QString &itemTag,
                   const std::vector<std::string> &items, std::optional<std::size_t> selected, bool present)
{
    if (!present)
        return;
    XmlListGuard list(writer, tag, itemTag);
    for (std::size_t index = 0; index < items.size(); ++index)
        writeTextItem(writer, itemTag, items[index], selected == index);
}

} // namespace orvik::image_preferences
