#pragma once

#include "Translator.h"

#include <QLocale>
#include <QObject>
#include <QString>

class QQmlEngine;

namespace orvik::image_configuration {
class Model;
}

// The QML singleton "CT": the run-time language and the one controller.
class CTItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool debug READ debug CONSTANT)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    // The window's font family in its language; Kelmora's Theme takes it over.
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY localeChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(orvik::image_configuration::Model *model READ model CONSTANT)

public:
    explicit CTItem(QQmlEngine *engine, QObject *parent = nullptr);

    bool debug() const { return false; }
    QString locale() const { return m_translator.locale().name(); }
    // The change is announced even when the translation fails to load, so
    // that the language switch returns to the locale still in use.
    void setLocale(const QString &name);
    QString fontFamily() const;
    // For a text in another language than the window's: a language's own name.
    Q_INVOKABLE QString fontFamilyFor(const QString &localeName) const;
    QString version() const;
    orvik::image_configuration::Model *model() const { return m_model; }

signals:
    void localeChanged(const QLocale &locale);

private:
    Localization::Translator m_translator;
    orvik::image_configuration::Model *m_model;
};
