#pragma once

class QXmlStreamWriter;

namespace orvik::image_preferences {

// Formats the whole preferences document and closes whatever is still open when
// the writer leaves, early or not.
class XmlDocumentGuard
{
public:
    explicit XmlDocumentGuard(QXmlStreamWriter &writer);
    ~XmlDocumentGuard() noexcept;
    XmlDocumentGuard(const XmlDocumentGuard &) = delete;
    XmlDocumentGuard &operator=(const XmlDocumentGuard &) = delete;

private:
    QXmlStreamWriter &m_writer;
};

} // namespace orvik::image_preferences
