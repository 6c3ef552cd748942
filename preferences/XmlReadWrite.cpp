/*
 * Implements the shared readers and writers. Each reader first checks that the current start
 * element has the wanted name, and does nothing otherwise. Each writer returns early when its
 * present flag is false. The text readers all go through readOptionalTextElement, which consumes
 * the element, and the bool and number readers build on its result. The element writers scope an
 * element guard, so the end tag follows the characters.
 */
#include "XmlReadWrite.h"

#include "XmlElementGuard.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace orvik::image_preferences {

namespace {

bool isStartOf(const QXmlStreamReader &reader, const QString &tag)
{
    return reader.isStartElement() && reader.name() == tag;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

std::string readAttributeString(const QXmlStreamReader &reader, const QString &name)
{
    return readAttributeString(reader.attributes(), name);
}

std::string readAttributeString(const QXmlStreamAttributes &attributes, const QString &name)
{
    return attributes.value(name).toString().toStdString();
}

std::optional<std::string> readOptionalTextElement(QXmlStreamReader &reader, const QString &tag)
{
    if (!isStartOf(reader, tag))
        return std::nullopt;
    // A text may be split by a comment or CDATA section, so the whole content
    // is read; nested elements contribute nothing. A text cut off by broken
    // input is no value.
    const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements);
    if (reader.hasError())
        return std::nullopt;
    return text.toStdString();
}

void readTextElementInto(QXmlStreamReader &reader, const QString &tag, std::string &target)
{
    // The text is moved, so the target takes over its buffer.
    if (auto text = readOptionalTextElement(reader, tag))
        target = std::move(*text);
}

std::optional<bool> readBoolElement(QXmlStreamReader &reader, const QString &tag, bool numeric)
{
    const auto text = readOptionalTextElement(reader, tag);
    if (!text)
        return std::nullopt;
    // The comparison is exact and case-sensitive. In text mode "True" and "1" read as false; in
    // numeric mode "true" reads as false.
    return *text == (numeric ? "1" : "true");
}

void parseBoolElement(QXmlStreamReader &reader, const QString &tag, bool &target, bool numeric)
{
    if (const auto value = readBoolElement(reader, tag, numeric))
        target = *value;
}

void parseBoolProperty(QXmlStreamReader &reader, const QString &tag, Property<bool, bool> &target, bool numeric)
{
    if (const auto value = readBoolElement(reader, tag, numeric))
        target.set(*value);
}

std::uint32_t parseUnsigned(const std::string &text)
{
    // No ok flag is asked for, so any failed conversion is 0. For example "12a" and "4294967296",
    // which is one above the 32-bit range, both read as 0.
    return QString::fromStdString(text).toUInt(nullptr, 10);
}

bool isSelectedItem(const QXmlStreamReader &reader)
{
    // Only the exact text "true" marks an item. An absent attribute reads as empty, so the item is
    // unselected.
    return readAttributeString(reader, QStringLiteral("selected")) == "true";
}

void writeTextElement(QXmlStreamWriter &writer, const QString &tag, const std::string &value, bool present)
{
    if (!present)
        return;
    // The guard writes the end tag when the function returns, so it comes after the characters.
    XmlElementGuard element(writer, tag);
    writer.writeCharacters(QString::fromStdString(value));
}

void writeBoolElement(QXmlStreamWriter &writer, const QString &tag, bool value, bool present)
{
    if (!present)
        return;
    XmlElementGuard element(writer, tag);
    writer.writeCharacters(boolText(value));
}

void writeStringAttribute(QXmlStreamWriter &writer, const QString &name, const std::string &value, bool present)
{
    // This must run while a start element is still open and before any content, since the
    // attribute goes onto the element last opened.
    if (present)
        writer.writeAttribute(name, QString::fromStdString(value));
}

void writeBoolAttribute(QXmlStreamWriter &writer, const QString &name, bool value, bool present)
{
    if (present)
        writer.writeAttribute(name, boolText(value));
}

} // namespace orvik::image_preferences
