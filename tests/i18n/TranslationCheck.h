#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Reads Qt Linguist translation sources and lists what keeps one from being a
// complete translation of the texts in the code. Every problem is one line naming
// the file, the context and the source text.
namespace translationcheck {

struct Message
{
    QString context;
    QString source;
    QString comment;          // lupdate's disambiguation; part of the message's identity
    QString type;             // the translation's type attribute: "", "unfinished", "vanished", "obsolete"
    QStringList translations; // one text, or one per plural form
};

struct Catalogue
{
    QString fileName; // the file's name, as problems report it
    QVector<Message> messages;
    QString error; // set when the file could not be read as a translation source
};

Catalogue readCatalogue(const QString &path);

// Runs lupdate over `folders` of `root`, writing `tsPath`, and reads the result.
Catalogue extractFromCode(const QString &lupdate, const QString &root, const QStringList &folders,
                          const QString &extensions, const QString &tsPath);

QStringList unfinishedTranslations(const Catalogue &catalogue);
// Messages of the code missing from the catalogue, and messages of the catalogue
// the code no longer has.
QStringList differencesFromCode(const Catalogue &catalogue, const Catalogue &code);
// Translations that drop a %N of their source or bring one it does not have.
QStringList placeholderMismatches(const Catalogue &catalogue);
// All of the above, with a read failure of either file first.
QStringList problems(const Catalogue &catalogue, const Catalogue &code);

} // namespace translationcheck
