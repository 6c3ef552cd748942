/*
 * Reads and writes the five report text fields as child elements, in one order shared by both
 * directions.
 */
#include "CustomerData.h"

namespace orvik::image_preferences {

void CustomerData::readElement(QXmlStreamReader &reader)
{
    // The read order matches the write order below, so a document this code writes reads back
    // field by field; business_name comes last in both.
    readTextElementInto(reader, QStringLiteral("business_location"), businessLocation);
    readTextElementInto(reader, QStringLiteral("customer_license"), customerLicense);
    readTextElementInto(reader, QStringLiteral("erasure_person"), erasurePerson);
    readTextElementInto(reader, QStringLiteral("erasure_provider"), erasureProvider);
    readTextElementInto(reader, QStringLiteral("business_name"), businessName);
}

void CustomerData::writeContent(QXmlStreamWriter &writer) const
{
    // Every field is written, whether empty or not.
    writeTextElement(writer, QStringLiteral("business_location"), businessLocation, true);
    writeTextElement(writer, QStringLiteral("customer_license"), customerLicense, true);
    writeTextElement(writer, QStringLiteral("erasure_person"), erasurePerson, true);
    writeTextElement(writer, QStringLiteral("erasure_provider"), erasureProvider, true);
    writeTextElement(writer, QStringLiteral("business_name"), businessName, true);
}

} // namespace orvik::image_preferences
