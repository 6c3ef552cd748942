/*
 * RAII guards for the writer. The document guard turns on two-space auto-formatting when made and
 * ends the document when destroyed. The element guard opens an element with its attributes and
 * closes it on destruction, so element nesting follows C++ scopes.
 */
#include "XmlDocumentGuard.h"
#include "XmlElementGuard.h"

#include <QXmlStreamWriter>

namespace orvik::image_preferences {

XmlDocumentGuard::XmlDocumentGuard(QXmlStreamWriter &writer) : m_writer(writer)
{
    m_writer.setAutoFormatting(true);
    m_writer.setAutoFormattingIndent(2);
}

XmlDocumentGuard::~XmlDocumentGuard() noexcept
{
    m_writer.writeEndDocument();
}

XmlElementGuard::XmlElementGuard(QXmlStreamWriter &writer, const QString &name, const QXmlStreamAttributes &attributes)
    : m_writer(writer)
{
    m_writer.writeStartElement(name);
    m_writer.writeAttributes(attributes);
}

XmlElementGuard::~XmlElementGuard() noexcept
{
    m_writer.writeEndElement();
}

} // namespace orvik::image_preferences
