#pragma once

#include <QString>

#include <cstdint>

class QXmlStreamAttributes;
class QXmlStreamReader;
class QXmlStreamWriter;

// Small field forms that several sections share beyond the basic readers and
// writers: flags held in attributes or as an element's own text, and numbers
// held as element text or attributes.
namespace orvik::image_preferences {

// Only "true" is true; an absent attribute or any other text is false.
bool readBoolAttribute(const QXmlStreamReader &reader, const QString &name);
bool readBoolAttribute(const QXmlStreamAttributes &attributes, const QString &name);

// The text of the element the reader stands on, up to its end: true exactly
// when it is "true".
bool readBoolText(QXmlStreamReader &reader);

// The element's text as a number of the document, when the element is `tag`.
void readUnsignedElementInto(QXmlStreamReader &reader, const QString &tag, std::uint32_t &target);
// The same for a signed decimal; text that is no number reads as 0.
void readSignedElementInto(QXmlStreamReader &reader, const QString &tag, std::int32_t &target);

void writeBoolText(QXmlStreamWriter &writer, bool value);
void writeUnsignedElement(QXmlStreamWriter &writer, const QString &tag, std::uint32_t value, bool present);
void writeSignedElement(QXmlStreamWriter &writer, const QString &tag, std::int32_t value, bool present);
void writeUnsignedAttribute(QXmlStreamWriter &writer, const QString &name, std::uint32_t value);

} // namespace orvik::image_preferences
