#pragma once

#include <QByteArray>
#include <QXmlStreamReader>

#include <functional>
#include <ostream>

class QXmlStreamWriter;

// Readable failure output for written XML.
inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '"' << bytes.toStdString() << '"';
}

namespace testxml {

// Writes a document through the guards and returns its bytes.
QByteArray writeDocument(const std::function<void(QXmlStreamWriter &)> &writeBody);

// A reader advanced to the first start element of `xml`.
class ReaderAtRoot
{
public:
    explicit ReaderAtRoot(const QByteArray &xml);
    QXmlStreamReader reader;

private:
    QByteArray m_xml;
};

// Whether xmllint finds the bytes well-formed.
bool xmllintAccepts(const QByteArray &xml);

} // namespace testxml
