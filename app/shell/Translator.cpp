/*
 * Loads a Qt translation file for a locale, installs it in the application, and makes a QML engine
 * retranslate. The constructor only queues the first load on the event loop, so it runs once the
 * loop starts. setLocale loads a different locale at once and records it only if loading
 * succeeded. Every failure is logged with a prefix naming the recorded locale and returned as
 * false.
 */
#include "Translator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

namespace Localization {

Translator::Translator(QQmlEngine *engine, const QLocale &locale, const QString &fileNamePattern)
    : m_engine(engine), m_locale(locale), m_fileNamePattern(fileNamePattern)
{
    // The translator object is the context, so a translator destroyed before
    // the event loop runs drops the call.
    QMetaObject::invokeMethod(
        &m_translator, [this] { load(m_locale); }, Qt::QueuedConnection);
}

bool Translator::load(const QLocale &locale)
{
    if (!m_engine)
        return fail(QStringLiteral("QML engine is a nullptr!"));
    // The same QTranslator object is reloaded, so it is removed from the application first. One
    // that is still empty is not removed.
    if (!m_translator.isEmpty() && !QCoreApplication::removeTranslator(&m_translator))
        return fail(QStringLiteral("Failed removing the existing translator!"));
    // The pattern's %1 takes the locale name. For example, a pattern "app_%1" with German
    // (Germany) gives "app_de_DE".
    const QString fileName = m_fileNamePattern.arg(locale.name());
    if (!m_translator.load(fileName))
        return fail(QStringLiteral("Failed loading the translation file %1").arg(fileName));
    if (m_translator.isEmpty())
        qInfo().noquote() << logPrefix() << "Loaded translation file is empty";
    if (!QCoreApplication::installTranslator(&m_translator))
        return fail(QStringLiteral("Failed installing the translator!"));
    // Done after installing, so that the engine's qsTr bindings re-evaluate against the new
    // translations.
    m_engine->retranslate();
    return true;
}

bool Translator::setLocale(const QLocale &locale)
{
    if (locale == m_locale)
        return true;
    const bool loaded = load(locale);
    // On failure m_locale keeps the old locale. A later setLocale with the same failed locale
    // therefore tries again instead of returning true early.
    if (loaded)
        m_locale = locale;
    return loaded;
}

QString Translator::logPrefix() const
{
    return QStringLiteral("[Translator %1]").arg(m_locale.name());
}

bool Translator::fail(const QString &reason) const
{
    qWarning().noquote() << logPrefix() << reason;
    return false;
}

} // namespace Localization
