#pragma once

#include "Property.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

class QXmlStreamAttributes;
class QXmlStreamReader;
class QXmlStreamWriter;

// The spelling of the preferences document, shared by every section: booleans
// are exactly "true" or "false", texts are UTF-8, and an element or attribute
// whose "present" flag is false is not written at all.
namespace orvik::image_preferences {

// Reading. The reader stands on a start element; a function acts only when that
// element is named `tag`, so a section can offer every start element to all of
// its child readers in turn and let the one that matches take it.

// The attribute's value as UTF-8; an absent attribute reads as empty.
std::string readAttributeString(const QXmlStreamReader &reader, const QString &name);
std::string readAttributeString(const QXmlStreamAttributes &attributes, const QString &name);

// The element's whole text (character data and CDATA joined, comments skipped),
// leaving the reader on the element's end; disengaged when the name differs.
std::optional<std::string> readOptionalTextElement(QXmlStreamReader &reader, const QString &tag);

void readTextElementInto(QXmlStreamReader &reader, const QString &tag, std::string &target);

// Only "true" (or "1" in numeric mode) is true; a present element always sets
// the target, an absent one leaves it alone.
// The same as a value: disengaged when the element is not `tag`.
std::optional<bool> readBoolElement(QXmlStreamReader &reader, const QString &tag, bool numeric);
void parseBoolElement(QXmlStreamReader &reader, const QString &tag, bool &target, bool numeric);
void parseBoolProperty(QXmlStreamReader &reader, const QString &tag, Property<bool, bool> &target, bool numeric);

// A number of the document: unsigned decimal; anything else reads as 0.
// Readers store it as it is; the sections' fix-ups clamp it.
std::uint32_t parseUnsigned(const std::string &text);

// Whether a list item is the chosen one.
bool isSelectedItem(const QXmlStreamReader &reader);

// Writing.
void writeTextElement(QXmlStreamWriter &writer, const QString &tag, const std::string &value, bool present);
void writeBoolElement(QXmlStreamWriter &writer, const QString &tag, bool value, bool present);
void writeStringAttribute(QXmlStreamWriter &writer, const QString &name, const std::string &value, bool present);
void writeBoolAttribute(QXmlStreamWriter &writer, const QString &name, bool value, bool present);

} // namespace orvik::image_preferences
