/*
 * Reads and writes a secret text element, keeping a value read encrypted as it was and sealing a
 * plain one on output.
 */
#include "EncryptableString.h"

#include "Encryptor.h"
#include "XmlFields.h"

namespace orvik::image_preferences {

EncryptableString::EncryptableString(std::string elementName, const QString &minimalVersion)
    : VariantBase<EncryptableString>(std::move(elementName), minimalVersion)
{
}

bool EncryptableString::readAttributes(QXmlStreamReader &reader)
{
    // The text is read here as well, and returning true ends the read at once.
    encrypted = readBoolAttribute(reader, QStringLiteral("encrypted"));
    if (const auto text = readOptionalTextElement(reader, elementName()))
        value.set(*text);
    return true;
}

void EncryptableString::writeContent(QXmlStreamWriter &writer) const
{
    const std::string &text = value.get();
    writeBoolAttribute(writer, QStringLiteral("encrypted"), !text.empty(), true);
    if (text.empty() || encrypted)
        writer.writeCharacters(QString::fromStdString(text));
    else
        writer.writeCharacters(QString::fromStdString(encryptString(text)));
}

void EncryptableString::setPlainValue(const std::string &text)
{
    encrypted = false;
    value.set(text);
}

} // namespace orvik::image_preferences
