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

// A list of texts; only the item at `selected`, if any, carries selected="true".
void writeTextList(QXmlStreamWriter &writer, const QString &tag, const QString &itemTag,
                   const std::vector<std::string> &items, std::optional<std::size_t> selected,
                   bool present);

} // namespace orvik::image_preferences
