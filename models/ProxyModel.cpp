#include "ProxyModel.h"

namespace orvik::image_configuration::preferences {

using image_preferences::ProxyData;

ProxyModel::ProxyModel(ProxyData *data)
    : ModelBase(data), m_username(&data->proxyUsername), m_password(&data->proxyPassword)
{
}

void ProxyModel::setAddress(const QString &text)
{
    setPlain(m_data->proxyAddress, text, this, &ProxyModel::addressChanged);
}

void ProxyModel::setPort(const QString &text)
{
    setOptionalNumber(m_data->proxyPort, text, ProxyData::portRestrictions(), this, &ProxyModel::portChanged);
}

void ProxyModel::bind(ProxyData *newData)
{
    ModelBase::bind(newData);
    m_username.bind(&newData->proxyUsername);
    m_password.bind(&newData->proxyPassword);
}

void ProxyModel::notifyAll()
{
    emit addressChanged(address());
    emit portChanged(port());
    m_username.notifyAll();
    m_password.notifyAll();
}

} // namespace orvik::image_configuration::preferences
