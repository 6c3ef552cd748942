#pragma once

#include <QXmlStreamAttributes>

class QXmlStreamWriter;
class QString;

namespace orvik::image_preferences {

// Keeps one element open for its lifetime, so nested elements close in reverse
// order of opening whichever way a writer returns.
class XmlElementGuard
{
public:
    XmlElementGuard(QXmlStreamWriter &writer, const QString &name, const QXmlStreamAttributes &attributes = {});
    ~XmlElementGuard() noexcept;
    XmlElementGuard(const XmlElementGuard &) = delete;
    XmlElementGuard &operator=(const XmlElementGuard &) = delete;

private:
    QXmlStreamWriter &m_writer;
};

} // namespace orvik::image_preferences
