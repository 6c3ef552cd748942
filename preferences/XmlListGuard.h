#pragma once

#include "XmlElementGuard.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvik::image_preferences {

// Keeps a list container open: the element `tag` with type="array" and
// key=`itemTag`; the items are written inside while it lives.
class XmlListGuard
{
public:
    XmlListGuard(QXmlStreamWriter &writer, const QString &tag, const QString &itemTag);

private:
    XmlElementGuard m_container;
};

// The list form's attributes, type="array" and key=`itemTag`, on an element
// that is open already: for a section that is a list itself.
void writeListAttributes(QXmlStreamWriter &writer, const QString &itemTag);

// One item of a text list, marked selected="true" when `selected`.
void writeTextItem(QXmlStreamWriter &writer, const QString &itemTag, const std::string &text, bool selected);

// A list of texts; only the item at `selected`, if any, carries selected="true".
void writeTextList(QXmlStreamWriter &writer, const QString &tag, const QString &itemTag,
                   const std::vector<std::string> &items, std::optional<std::size_t> selected, bool present);

} // namespace orvik::image_preferences
