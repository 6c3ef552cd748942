/*
 * Reads Qt Linguist translation sources into Catalogue values and compares a translated catalogue
 * with one that lupdate extracts from the code. readCatalogue walks TS, then context, then message
 * with a QXmlStreamReader, keeping each message's context, source, comment, type and translation
 * texts. extractFromCode runs lupdate into a fresh file and reads that file back the same way.
 * problems returns a read error of either catalogue on its own; otherwise it joins the unfinished,
 * difference and placeholder reports in that order. Messages typed vanished or obsolete are
 * reported only by differencesFromCode.
 */
#include "TranslationCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

namespace translationcheck {

namespace {

bool isGone(const Message &message)
{
    return message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete");
}

// One short line per problem, also for texts that span lines or run long.
QString oneLine(QString text)
{
    // A 300-character source shows as its first 120 characters plus "... (300 characters)"; line
    // breaks then become a backslash and n, so the report stays on one line.
    constexpr int shown = 120;
    if (text.size() > shown)
        text = text.left(shown) + QStringLiteral("... (%1 characters)").arg(text.size());
    return text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

QString describe(const Catalogue &catalogue, const Message &message, const QString &problem)
{
    // With the test's file this gives language_de_DE.ts: [Panel] "Load": unfinished translation;
    // the parenthesised comment appears only when the message has one.
    QString line = QStringLiteral("%1: [%2] \"%3\"").arg(catalogue.fileName, message.context, oneLine(message.source));
    if (!message.comment.isEmpty())
        line += QStringLiteral(" (%1)").arg(message.comment);
    return line + QStringLiteral(": ") + problem;
}

QString key(const Message &message)
{
    // The NUL separators keep different splits of the same characters apart: context "ab" with
    // source "c" and context "a" with source "bc" get different keys.
    return message.context + QChar(0) + message.source + QChar(0) + message.comment;
}

// The numbers of the %N (and %LN) placeholders that QString::arg fills in.
QStringList placeholders(const QString &text)
{
    // Only %1 to %99 match, so %n and %0 are never counted; "%123" is read as %12 followed by a
    // plain 3.
    static const QRegularExpression placeholder(QStringLiteral("%L?([1-9][0-9]?)"));
    QStringList numbers;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        numbers << QLatin1Char('%') + it.next().captured(1);
    // Duplicates are removed and the list is sorted, so "Von %2: %L1" and "%1 of %2" both give
    // {%1, %2}: reordering, the L modifier and repeats are not mismatches.
    numbers.removeDuplicates();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

Message readMessage(QXmlStreamReader &xml, const QString &context)
{
    Message message;
    message.context = context;
    // This loop returns false at the message's end tag, which leaves the reader after </message>;
    // unknown child elements are skipped whole.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            bool plural = false;
            QString text;
            // readElementText would stop with an error on numerusform children, so tokens are read
            // one by one. Each numerusform's own end tag is consumed by its readElementText, so
            // the first EndElement seen here is </translation>.
            while (!xml.atEnd()) {
                const auto token = xml.readNext();
                if (token == QXmlStreamReader::Characters) {
                    text += xml.text();
                } else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("numerusform")) {
                    plural = true;
                    message.translations << xml.readElementText();
                } else if (token == QXmlStreamReader::EndElement) {
                    break;
                }
            }
            // A translation without plural forms yields one text, which may be empty; with plural
            // forms, the whitespace collected between them is dropped.
            if (!plural)
                message.translations << text;
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

} // namespace

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    catalogue.fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString());
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    // The root element must be TS, or the catalogue carries only an error.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        catalogue.error = QStringLiteral("%1: not a translation source").arg(catalogue.fileName);
        return catalogue;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        // The context is reset for each context element, so a message that comes before its
        // context's <name> gets an empty context.
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                catalogue.messages << readMessage(xml, context);
            else
                xml.skipCurrentElement();
        }
    }
    // Messages read before a parse error, such as a truncated file, stay in the catalogue, but
    // problems then reports only the error.
    if (xml.hasError())
        catalogue.error =
            QStringLiteral("%1: line %2: %3").arg(catalogue.fileName).arg(xml.lineNumber()).arg(xml.errorString());
    return catalogue;
}

Catalogue extractFromCode(const QString &lupdate, const QString &root, const QStringList &folders,
                          const QString &extensions, const QString &tsPath)
{
    QFile::remove(tsPath); // lupdate merges into an existing file
    QProcess process;
    process.setWorkingDirectory(root);
    // lupdate's error output goes to this process's stderr, so its complaints show in the test
    // log.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The folders are taken relative to root, which is the working directory; -locations none
    // keeps source positions out of the extracted file.
    process.start(lupdate, QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                                       QStringLiteral("-extensions"), extensions}
                               + folders + QStringList{QStringLiteral("-ts"), tsPath});
    // A timeout of two minutes, a crash or a nonzero exit gives a catalogue holding only a file
    // name and an error, which problems reports alone.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        Catalogue failed;
        failed.fileName = QFileInfo(tsPath).fileName();
        failed.error = QStringLiteral("lupdate failed on %1: %2").arg(root, process.errorString());
        return failed;
    }
    return readCatalogue(tsPath);
}

QStringList unfinishedTranslations(const Catalogue &catalogue)
{
    QStringList found;
    for (const Message &message : catalogue.messages) {
        if (isGone(message))
            continue;
        // A translation typed unfinished is reported even when it has text; otherwise any
        // whitespace-only text, including a single plural form, counts as empty.
        if (message.type == QLatin1String("unfinished"))
            found << describe(catalogue, message, QStringLiteral("unfinished translation"));
        else if (message.translations.isEmpty()
                 || std::any_of(message.translations.begin(), message.translations.end(),
                                [](const QString &text) { return text.trimmed().isEmpty(); }))
            found << describe(catalogue, message, QStringLiteral("empty translation"));
    }
    return found;
}

QStringList differencesFromCode(const Catalogue &catalogue, const Catalogue &code)
{
    QSet<QString> inCatalogue;
    QStringList found;
    // Gone messages are reported at once and kept out of inCatalogue, so a gone message whose text
    // is still in the code is also reported as missing from the file.
    for (const Message &message : catalogue.messages) {
        if (isGone(message))
            found << describe(catalogue, message,
                              QStringLiteral("no longer in the code (marked %1)").arg(message.type));
        else
            inCatalogue.insert(key(message));
    }
    QSet<QString> inCode;
    // The key includes the comment, so a changed disambiguation is reported both as missing from
    // the file and as no longer in the code.
    for (const Message &message : code.messages) {
        inCode.insert(key(message));
        if (!inCatalogue.contains(key(message)))
            found << describe(catalogue, message, QStringLiteral("text of the code missing from the file"));
    }
    for (const Message &message : catalogue.messages) {
        if (!isGone(message) && !inCode.contains(key(message)))
            found << describe(catalogue, message, QStringLiteral("no longer in the code"));
    }
    return found;
}

QStringList placeholderMismatches(const Catalogue &catalogue)
{
    QStringList found;
    for (const Message &message : catalogue.messages) {
        if (isGone(message))
            continue; // reported as no longer in the code
        const QStringList expected = placeholders(message.source);
        for (const QString &translation : message.translations) {
            // Each plural form is compared with the source on its own.
            if (translation.isEmpty())
                continue; // reported as unfinished or empty
            const QStringList present = placeholders(translation);
            if (present != expected)
                found << describe(
                    catalogue, message,
                    QStringLiteral("translation \"%1\" has the placeholders {%2}, its source {%3}")
                        .arg(oneLine(translation), present.join(QLatin1Char(' ')), expected.join(QLatin1Char(' '))));
        }
    }
    return found;
}

QStringList problems(const Catalogue &catalogue, const Catalogue &code)
{
    // Only the first error is returned: the code's error before the catalogue's.
    if (!code.error.isEmpty())
        return {code.error};
    if (!catalogue.error.isEmpty())
        return {catalogue.error};
    return unfinishedTranslations(catalogue) + differencesFromCode(catalogue, code) + placeholderMismatches(catalogue);
}

} // namespace translationcheck
