/*
 * Reads and writes one sector range left out of verification as three child elements, and limits
 * the comment to the product's byte count in fixUp.
 */
#include "SkipSector.h"

#include "Utf8.h"

#include <QXmlStreamReader>

namespace orvik::image_preferences {

namespace {

void readSectorInto(QXmlStreamReader &reader, const QString &tag, std::int64_t &target)
{
    if (const auto text = readOptionalTextElement(reader, tag))
        target = QString::fromStdString(*text).toLongLong(nullptr, 10);
}

} // namespace

SkipSector::SkipSector(std::int64_t start, std::int64_t end, std::string text)
    : Base<SkipSector>(QString()), startSector(start), endSector(end), comment(std::move(text))
{
}

void SkipSector::fixUp()
{
    // The limit counts UTF-8 bytes rather than characters, so a 300-byte comment is cut to at most
    // 256 bytes.
    truncateUtf8(comment, maxCommentBytes);
}

void SkipSector::readElement(QXmlStreamReader &reader)
{
    readSectorInto(reader, QStringLiteral("start_sector"), startSector);
    readSectorInto(reader, QStringLiteral("end_sector"), endSector);
    readTextElementInto(reader, QStringLiteral("comment"), comment);
}

void SkipSector::writeContent(QXmlStreamWriter &writer) const
{
    writeTextElement(writer, QStringLiteral("start_sector"), std::to_string(startSector), true);
    writeTextElement(writer, QStringLiteral("end_sector"), std::to_string(endSector), true);
    writeTextElement(writer, QStringLiteral("comment"), comment, true);
}

} // namespace orvik::image_preferences
