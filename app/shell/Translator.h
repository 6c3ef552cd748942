#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

class QQmlEngine;

namespace Localization {

// Switches the application's translation at run time and makes the QML
// engine re-evaluate every translated binding.
class Translator
{
public:
    // The first load of `locale` is queued, so it runs once the engine and its
    // QML are set up.
    Translator(QQmlEngine *engine, const QLocale &locale, const QString &fileNamePattern);
    virtual ~Translator() = default;
    Translator(const Translator &) = delete;
    Translator &operator=(const Translator &) = delete;

    // Installs the translation of `locale`; false, logged, when it cannot.
    bool load(const QLocale &locale);
    // The current locale changes only when its translation loads.
    bool setLocale(const QLocale &locale);
    QLocale locale() const { return m_locale; }
    QString logPrefix() const;

private:
    bool fail(const QString &reason) const;

    QQmlEngine *m_engine;
    QLocale m_locale;
    QString m_fileNamePattern;
    QTranslator m_translator;
};

} // namespace Localization
