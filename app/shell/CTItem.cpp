/*
 * Backs the QML singleton: it holds the run-time language in a translator that starts in US
 * English, and passes each language change to the controller, which re-translates its lists.
 */
#include "CTItem.h"

#include "Model.h"
#include "Startup.h"

CTItem::CTItem(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_translator(engine, QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral(":/i18n/language_%1"))
    , m_model(new orvik::image_configuration::Model(this))
{
    connect(this, &CTItem::localeChanged, m_model, &orvik::image_configuration::Model::localize);
}

void CTItem::setLocale(const QString &name)
{
    const QLocale locale(name);
    // Setting the language already in use returns before any signal, so QML bindings are not
    // re-run.
    if (locale == m_translator.locale())
        return;
    m_translator.setLocale(locale);
    emit localeChanged(locale);
}

QString CTItem::fontFamily() const
{
    return startup::windowFontFamily(m_translator.locale());
}

QString CTItem::fontFamilyFor(const QString &localeName) const
{
    return startup::windowFontFamily(QLocale(localeName));
}

QString CTItem::version() const
{
    return tr("Version %1").arg(orvik::image_configuration::Model::toolVersionText());
}
