/*
 * Holds the document header's type and version. Reading takes both from the attributes and writing
 * puts them back. The comparison helpers parse their argument with the same parser as the header,
 * so a gate such as lessThan("3.65") compares like with like.
 */
#include "XmlVersion.h"

namespace orvik::image_preferences {

XmlVersion::XmlVersion() : Base<XmlVersion>(QString())
{
}

bool XmlVersion::readAttributes(QXmlStreamReader &reader)
{
    m_type = readAttributeString(reader, QStringLiteral("type"));
    // A missing or non-numeric version attribute gives the null version, so a header without one
    // passes every lessThan gate.
    m_version = parseXmlVersion(reader.attributes().value(QStringLiteral("version")).toString());
    // The header has no children worth reading.
    return true;
}

void XmlVersion::writeContent(QXmlStreamWriter &writer) const
{
    writeStringAttribute(writer, QStringLiteral("type"), m_type, true);
    // The version is written back normalised and in dotted form, so a document read as "3.65" is
    // saved as "3.6.5".
    writer.writeAttribute(QStringLiteral("version"), m_version.toString());
}

int XmlVersion::compareWith(const QString &version) const
{
    // compare returns a negative, zero or positive number; the six helpers below test only its
    // sign.
    return QVersionNumber::compare(m_version, parseXmlVersion(version));
}

bool XmlVersion::equal(const QString &version) const
{
    return compareWith(version) == 0;
}
bool XmlVersion::notEqual(const QString &version) const
{
    return compareWith(version) != 0;
}
bool XmlVersion::lessThan(const QString &version) const
{
    return compareWith(version) < 0;
}
bool XmlVersion::lessThanOrEqual(const QString &version) const
{
    return compareWith(version) <= 0;
}
bool XmlVersion::greaterThan(const QString &version) const
{
    return compareWith(version) > 0;
}
bool XmlVersion::greaterThanOrEqual(const QString &version) const
{
    return compareWith(version) >= 0;
}

bool XmlVersion::operator==(const XmlVersion &other) const
{
    // Both versions were normalised when parsed, so headers reading "2.0" and "2" count as equal.
    return m_type == other.m_type && m_version == other.m_version;
}

} // namespace orvik::image_preferences
