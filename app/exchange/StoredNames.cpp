/*
 * Checks names before they are stored in the image and supplies the translated reasons shown when
 * one is refused. isStorableName walks the name one code point at a time and refuses ".", "..",
 * separators and any character that isUnstorableCharacter flags. fitsEntryNameField compares the
 * byte count of a UTF-8 entry name with the ustar name field.
 */
#include "StoredNames.h"

#include "Notifications.h"

namespace orvik::image_configuration {

namespace {

// The name field of a ustar header.
constexpr std::size_t ustarNameLength = 100;

bool isBidiFormatting(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

bool isUnstorableCharacter(char32_t c)
{
    // Control characters and the line and paragraph separators are caught by their Unicode
    // category, but bidirectional formatting characters belong to the format category, so they
    // need the explicit list.
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Separator_Line
           || category == QChar::Separator_Paragraph || isBidiFormatting(c);
}

bool isStorableName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (int i = 0; i < name.size(); ++i) {
        char32_t c = name.at(i).unicode();
        // Half a surrogate pair has no UTF-8 form; the name would change on its way.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            ++i;
        } else if (QChar::isSurrogate(c))
            return false;
        if (c == '/' || c == '\\' || isUnstorableCharacter(c))
            return false;
    }
    return true;
}

bool fitsEntryNameField(const std::string &entryName)
{
    // size() counts bytes, so a name made of multibyte characters reaches the limit with fewer
    // characters; a name of exactly 100 bytes still fits.
    return entryName.size() <= ustarNameLength;
}

QString nameTooLongReason()
{
    return notification(QT_TRANSLATE_NOOP("Notifications", "its name is too long for the image"));
}

QString unstorableNameReason()
{
    return notification(QT_TRANSLATE_NOOP("Notifications", "its name holds a character the image cannot keep"));
}

} // namespace orvik::image_configuration
