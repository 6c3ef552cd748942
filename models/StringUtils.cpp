/*
 * Normalises user-typed values, singly or as a list, and parses the comma list of a drop-down into
 * its options and its defaults, both cleaned and without duplicates.
 */
#include "StringUtils.h"

#include <QRegularExpression>

namespace orvik::image_configuration::preferences {

QString StringUtils::normalize(const QString &string)
{
    // Static, so the pattern is compiled once; \p{C} is the Unicode "Other" category of control,
    // format, private-use and unassigned characters.
    static const QRegularExpression invisible(QStringLiteral("\\p{C}"));
    QString text = string;
    // Runs before the removal: a line feed is itself a control character and would otherwise
    // vanish, gluing the words on either side together.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.remove(invisible);
    return text.trimmed();
}

QStringList StringUtils::normalize(const QStringList &stringList)
{
    QStringList texts;
    texts.reserve(stringList.size());
    for (const QString &string : stringList)
        texts.append(normalize(string));
    texts.removeDuplicates();
    return texts;
}

void StringUtils::parseSelectionList(const QString &string, QStringList &values, QStringList &selectedValues)
{
    values.clear();
    selectedValues.clear();
    for (const QString &part : string.split(QLatin1Char(','))) {
        const QString text = normalize(part);
        if (text.endsWith(QLatin1Char('~'))) {
            // Normalised again after the mark is cut: " b ~" becomes "b ~", then "b ", then "b".
            const QString option = normalize(text.chopped(1));
            values.append(option);
            selectedValues.append(option);
        } else {
            values.append(text);
        }
    }
    // "a,a~" yields values {a} and selectedValues {a}.
    values.removeDuplicates();
    selectedValues.removeDuplicates();
}

} // namespace orvik::image_configuration::preferences
