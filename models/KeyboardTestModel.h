#pragma once

#include "HdwTestModel.h"
#include "KeyboardTestParams.h"
#include "TestRecordModelBase.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace orvik::image_configuration::preferences {

// The keyboard test and the keyboard it expects: its form factor ("compact",
// "full") and its layout key.
class KeyboardTestModel : public QObject,
                          public TestRecordModelBase<image_preferences::KeyboardTestParams, HdwTestModel>
{
    Q_OBJECT
    Q_PROPERTY(QString formFactor READ formFactor WRITE setFormFactor RESET resetFormFactor NOTIFY formFactorChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage RESET resetLanguage NOTIFY languageChanged)
    Q_PROPERTY(QVariantMap supportedLayouts READ supportedLayouts CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *params READ params CONSTANT)

public:
    explicit KeyboardTestModel(image_preferences::KeyboardTestParams *data) : TestRecordModelBase(data) {}

    QString formFactor() const { return m_data->formFactor; }
    QString language() const { return m_data->language; }
    // Layout key to English name; the widgets translate the names in the
    // context "KeyboardLayouts".
    static QVariantMap supportedLayouts();
    HdwTestModel *params() { return &m_embedded; }

    void setFormFactor(const QString &formFactor);
    void resetFormFactor() { emit formFactorChanged(formFactor()); }
    void setLanguage(const QString &language);
    void resetLanguage() { emit languageChanged(language()); }

    void notifyAll() override;

signals:
    void formFactorChanged(const QString &formFactor);
    void languageChanged(const QString &language);
};

} // namespace orvik::image_configuration::preferences
