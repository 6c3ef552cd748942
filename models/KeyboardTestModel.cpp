/*
 * Exposes the keyboard test's expected form factor and layout key to QML, alongside the fixed
 * table of layouts a widget can offer. Both setters go through setPlain, so an equal value is
 * neither stored nor signalled. notifyAll refreshes this model's two properties and then the
 * embedded hardware test model that params returns.
 */
#include "KeyboardTestModel.h"

#include "ModelSetters.h"

#include <QtGlobal>

namespace orvik::image_configuration::preferences {

QVariantMap KeyboardTestModel::supportedLayouts()
{
    // Built once, on the first call. The values are the untranslated English names, because
    // QT_TRANSLATE_NOOP only marks them for lupdate. QVariantMap keeps its keys sorted, so QML
    // sees be, de, fi, fr, jp, us whatever order they are listed in here.
    static const QVariantMap layouts{
        {QStringLiteral("be"), QStringLiteral(QT_TRANSLATE_NOOP("KeyboardLayouts", "Belgian"))},
        {QStringLiteral("us"), QStringLiteral(QT_TRANSLATE_NOOP("KeyboardLayouts", "English (United States)"))},
        {QStringLiteral("fi"), QStringLiteral(QT_TRANSLATE_NOOP("KeyboardLayouts", "Finnish"))},
        {QStringLiteral("fr"), QStringLiteral(QT_TRANSLATE_NOOP("KeyboardLayouts", "French"))},
        {QStringLiteral("de"), QStringLiteral(QT_TRANSLATE_NOOP("KeyboardLayouts", "German"))},
        {QStringLiteral("jp"), QStringLiteral(QT_TRANSLATE_NOOP("KeyboardLayouts", "Japanese"))},
    };
    return layouts;
}

void KeyboardTestModel::setFormFactor(const QString &formFactor)
{
    setPlain(m_data->formFactor, formFactor, this, &KeyboardTestModel::formFactorChanged);
}

void KeyboardTestModel::setLanguage(const QString &language)
{
    setPlain(m_data->language, language, this, &KeyboardTestModel::languageChanged);
}

void KeyboardTestModel::notifyAll()
{
    emit formFactorChanged(formFactor());
    emit languageChanged(language());
    // Forwarding last lets QML bound through params refresh in the same pass.
    m_embedded.notifyAll();
}

} // namespace orvik::image_configuration::preferences
