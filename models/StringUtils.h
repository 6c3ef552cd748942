#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace orvik::image_configuration::preferences {

// The clean-up of what the user types into a custom field's values, and the
// comma list a drop-down's values are written as ("first,second~,third": the
// options, "~" marking a default).
class StringUtils : public QObject
{
    Q_OBJECT

public:
    // Line feeds become blanks, control and other invisible characters go,
    // white space at both ends goes.
    Q_INVOKABLE static QString normalize(const QString &string);
    // Each text normalised; later duplicates dropped.
    Q_INVOKABLE static QStringList normalize(const QStringList &stringList);
    // Splits at every comma, keeping empty parts. A part ending in "~" is a
    // default: it goes to both lists without its mark. Duplicates are dropped
    // from both lists. There is no escape for a comma or a trailing "~".
    Q_INVOKABLE static void parseSelectionList(const QString &string, QStringList &values, QStringList &selectedValues);
};

} // namespace orvik::image_configuration::preferences
