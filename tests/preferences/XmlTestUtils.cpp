/*
 * Implements the XML test helpers. It writes a document through the document guard into a byte
 * array, opens a reader at the first start element, and checks that bytes are well formed by
 * running xmllint.
 */
#include "XmlTestUtils.h"

#include "TestSupport.h"
#include "XmlDocumentGuard.h"

#include <QXmlStreamWriter>

namespace testxml {

QByteArray writeDocument(const std::function<void(QXmlStreamWriter &)> &writeBody)
{
    QByteArray bytes;
    {
        QXmlStreamWriter writer(&bytes);
        orvik::image_preferences::XmlDocumentGuard document(writer);
        writeBody(writer);
    }
    return bytes;
}

ReaderAtRoot::ReaderAtRoot(const QByteArray &xml) : m_xml(xml)
{
    reader.addData(m_xml);
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
}

bool xmllintAccepts(const QByteArray &xml)
{
    const auto result = testsupport::runCommand("xmllint --noout - 2>&1", xml.toStdString());
    return result.exitCode == 0;
}

} // namespace testxml
