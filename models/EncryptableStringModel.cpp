#include "EncryptableStringModel.h"

namespace orvik::image_configuration::preferences {

EncryptableStringModel::EncryptableStringModel(image_preferences::EncryptableString *data) : ModelBase(data)
{
    // The flag is no Property; it changes together with the value, so one
    // listener on the value announces both.
    watch(&image_preferences::EncryptableString::value, [this] { notifyAll(); });
}

QString EncryptableStringModel::text() const
{
    return m_data->encrypted ? QString() : QString::fromStdString(m_data->value.get());
}

void EncryptableStringModel::setText(const QString &text)
{
    m_data->setPlainValue(text.toStdString());
}

void EncryptableStringModel::notifyAll()
{
    emit textChanged(text());
    emit encryptedChanged(encrypted());
}

} // namespace orvik::image_configuration::preferences
