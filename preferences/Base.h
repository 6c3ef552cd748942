#pragma once

#include "XmlElementGuard.h"
#include "XmlReadWrite.h"
#include "XmlVersionNumber.h"

#include <QVersionNumber>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <string>

namespace orvik::image_preferences {

// The base of every element of the preferences document. `T` is the section
// class itself; it provides `static std::string defaultTagName()`. A section
// fills in its content by overriding the hooks; the read loop, the element
// framing and the naming rule live here once.
template <typename T>
class Base
{
public:
    explicit Base(const QString &minimalVersion) : m_minimalVersion(parseXmlVersion(minimalVersion)) {}
    virtual ~Base() = default;

    // Receives the document's product version; containers hand it on to their
    // versioned children.
    virtual void setVersion(const QVersionNumber &version) { m_documentVersion = version; }
    // Brings values read from a document into their ranges.
    virtual void fixUp() {}
    // Connects listeners between the section's own members.
    virtual void registerCallbacks() {}
    // The element's own name; empty means the class tag.
    virtual std::string name() const { return {}; }
    // Reads the start tag's attributes; true ends the read at once.
    virtual bool readAttributes(QXmlStreamReader &) { return false; }
    // Called for every start element inside the element, at any depth.
    virtual void readElement(QXmlStreamReader &) {}
    // A section's minimum version never withholds its element: what an older
    // document must not receive is held back by the version tests inside the
    // writers, so the default gate lets every element through.
    virtual bool isSupported() const { return true; }
    // Writes attributes, then children, into the open element.
    virtual void writeContent(QXmlStreamWriter &writer) const = 0;

    // The reader stands on this element's start. Stops at the first end element
    // carrying this element's name, at the end of the input, or on an XML error,
    // keeping what was read so far.
    void read(QXmlStreamReader &reader)
    {
        if (readAttributes(reader))
            return;
        const QString ownName = elementName();
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement())
                readElement(reader);
            else if (reader.isEndElement() && reader.name() == ownName)
                return;
        }
    }

    void readIfMatches(QXmlStreamReader &reader)
    {
        if (reader.name() == elementName())
            read(reader);
    }

    void write(QXmlStreamWriter &writer, bool selected) const
    {
        if (!isSupported())
            return;
        XmlElementGuard element(writer, elementName());
        writeBoolAttribute(writer, QStringLiteral("selected"), true, selected);
        writeContent(writer);
    }

    QString elementName() const
    {
        std::string tag = name();
        if (tag.empty())
            tag = T::defaultTagName();
        return QString::fromStdString(tag);
    }

    const QVersionNumber &minimalVersion() const { return m_minimalVersion; }
    const QVersionNumber &documentVersion() const { return m_documentVersion; }

protected:
    // A per-field version gate: whether the document version reaches `threshold`.
    bool documentVersionAtLeast(const QString &threshold) const
    {
        return m_documentVersion >= parseXmlVersion(threshold);
    }

private:
    QVersionNumber m_minimalVersion;
    QVersionNumber m_documentVersion;
};

} // namespace orvik::image_preferences
