/*
 * Reads and writes booleans and 32-bit integers as XML element text or attributes, on top of the
 * shared text-element helpers.
 */
#include "XmlFields.h"

#include "XmlReadWrite.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace orvik::image_preferences {

bool readBoolAttribute(const QXmlStreamReader &reader, const QString &name)
{
    return readBoolAttribute(reader.attributes(), name);
}

// Only the exact text "true" counts as true; "1" or "TRUE" reads as false.
bool readBoolAttribute(const QXmlStreamAttributes &attributes, const QString &name)
{
    return readAttributeString(attributes, name) == "true";
}

bool readBoolText(QXmlStreamReader &reader)
{
    // Reads the element the reader stands on. Missing text or anything other than "true" gives
    // false.
    return readOptionalTextElement(reader, reader.name().toString()) == std::optional<std::string>("true");
}

void readUnsignedElementInto(QXmlStreamReader &reader, const QString &tag, std::uint32_t &target)
{
    // A missing element leaves target unchanged.
    if (const auto text = readOptionalTextElement(reader, tag))
        target = parseUnsigned(*text);
}

void readSignedElementInto(QXmlStreamReader &reader, const QString &tag, std::int32_t &target)
{
    // toInt gives 0 for text that is not a base-10 number or lies outside the int range, so "12a"
    // becomes 0.
    if (const auto text = readOptionalTextElement(reader, tag))
        target = QString::fromStdString(*text).toInt(nullptr, 10);
}

void writeBoolText(QXmlStreamWriter &writer, bool value)
{
    // Written in lowercase, the form that the read functions accept as true.
    writer.writeCharacters(value ? QStringLiteral("true") : QStringLiteral("false"));
}

void writeUnsignedElement(QXmlStreamWriter &writer, const QString &tag, std::uint32_t value, bool present)
{
    writeTextElement(writer, tag, std::to_string(value), present);
}

void writeSignedElement(QXmlStreamWriter &writer, const QString &tag, std::int32_t value, bool present)
{
    writeTextElement(writer, tag, std::to_string(value), present);
}

void writeUnsignedAttribute(QXmlStreamWriter &writer, const QString &name, std::uint32_t value)
{
    writer.writeAttribute(name, QString::number(value));
}

} // namespace orvik::image_preferences
