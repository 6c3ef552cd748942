/*
 * Owns the application's translator, which starts in US English, and the Model. Each locale change
 * is passed on to the model's localize slot.
 */
#include "CTItem.h"

#include "Model.h"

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
    // Setting the current locale again returns early, so no change signal is emitted.
    if (locale == m_translator.locale())
        return;
    m_translator.setLocale(locale);
    emit localeChanged(locale);
}

QString CTItem::version() const
{
    return tr("Version %1").arg(orvik::image_configuration::Model::toolVersionText());
}
