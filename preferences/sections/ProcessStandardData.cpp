/*
 * Reads and writes one erasure standard entirely as attributes of a list element: the enabled
 * flag, identifier, display name and, when set, the overwrite pattern and its type. The default
 * verification share is never stored in the element; it is derived from the identifier on each
 * read.
 */
#include "ProcessStandardData.h"

#include "XmlFields.h"

namespace orvik::image_preferences {

namespace {

// Two standards bring their own share of the drive to read back; the others
// leave it to the document's table of minimums.
std::uint32_t verificationPercentageOf(const std::string &id)
{
    if (id == "ieee_clear")
        return 5;
    if (id == "ieee_purge")
        return 100;
    return 0;
}

} // namespace

bool ProcessStandardData::readAttributes(QXmlStreamReader &reader)
{
    enabled.set(readBoolAttribute(reader, QStringLiteral("enabled")));
    id = readAttributeString(reader, QStringLiteral("id"));
    displayName = readAttributeString(reader, QStringLiteral("name"));
    pattern = readAttributeString(reader, QStringLiteral("pattern"));
    patternType = readAttributeString(reader, QStringLiteral("pattern_type"));
    // Worked out after id is read, so any identifier other than the two named above, such as
    // "nist_purge", gives 0.
    verificationPercentage = verificationPercentageOf(id);
    return true;
}

void ProcessStandardData::writeContent(QXmlStreamWriter &writer) const
{
    writeBoolAttribute(writer, QStringLiteral("enabled"), enabled.get(), true);
    writeStringAttribute(writer, QStringLiteral("id"), id, true);
    writeStringAttribute(writer, QStringLiteral("name"), displayName, true);
    // Pattern and pattern type are written only when non-empty, so a standard without a pattern
    // gets neither attribute.
    writeStringAttribute(writer, QStringLiteral("pattern"), pattern, !pattern.empty());
    writeStringAttribute(writer, QStringLiteral("pattern_type"), patternType, !patternType.empty());
}

} // namespace orvik::image_preferences
