/*
 * Binds the custom-signature record: the base holds the enabled switch and runs the given
 * callback, which emits enabledChanged. Labels are stored trimmed, and a blank one is replaced by
 * a fresh UUID. Only clearLabel leaves the label empty.
 */
#include "CustomSignatureModel.h"

#include <QUuid>

namespace orvik::image_configuration::preferences {

CustomSignatureModel::CustomSignatureModel(image_preferences::CustomSignatureData *data)
    : EnablableModelBase(data, [this] { emit enabledChanged(enabled()); })
{
}

QString CustomSignatureModel::storedLabel(const QString &label)
{
    const QString trimmed = label.trimmed();
    // Every blank input yields a different UUID, so setting a blank label twice stores a new label
    // each time.
    return trimmed.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : trimmed;
}

void CustomSignatureModel::setLabel(const QString &label)
{
    const QString trimmed = storedLabel(label);
    const std::string stored = trimmed.toStdString();
    // For example, with "key1" stored, typing " key1 " changes nothing in the record but still
    // emits, so the field shows "key1".
    if (stored != m_data->label) {
        m_data->label = stored;
        emit labelChanged(this->label());
    } else if (trimmed != label) {
        // The field still shows the untrimmed text: give it the stored one.
        emit labelChanged(this->label());
    }
}

void CustomSignatureModel::clearLabel()
{
    // Unlike setLabel, this leaves the label empty.
    if (m_data->label.empty())
        return;
    m_data->label.clear();
    emit labelChanged(label());
}

void CustomSignatureModel::notifyAll()
{
    emit enabledChanged(enabled());
    emit labelChanged(label());
}

} // namespace orvik::image_configuration::preferences
