#include "CustomSignatureModel.h"

#include <QUuid>

namespace orvik::image_configuration::preferences {

CustomSignatureModel::CustomSignatureModel(image_preferences::CustomSignatureData *data)
    : EnablableModelBase(data, [this] { emit enabledChanged(enabled()); })
{
}

void CustomSignatureModel::setLabel(const QString &label)
{
    QString trimmed = label.trimmed();
    if (trimmed.isEmpty())
        trimmed = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const std::string stored = trimmed.toStdString();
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
