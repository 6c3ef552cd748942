#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Failures show texts, not their UTF-16 code units.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '{';
    for (const QString &text : texts) {
        *out << "\n  ";
        PrintTo(text, out);
    }
    *out << " }";
}
