/*
 * Writes the wired network section from QML. Each plain field goes through setPlain, which
 * converts QString text to UTF-8 std::string and signals only on change. The VLAN goes through
 * setOptionalNumber with the section's own limits. The enabled flag belongs to EnablableModelBase.
 * notifyAll re-emits all ten properties for a full refresh.
 */
#include "NetworkModel.h"

namespace orvik::image_configuration::preferences {

using image_preferences::NetworkData;

void NetworkModel::setDhcp(bool on)
{
    setPlain(m_data->dhcp, on, this, &NetworkModel::dhcpChanged);
}

void NetworkModel::setSshd(bool on)
{
    setPlain(m_data->sshd, on, this, &NetworkModel::sshdChanged);
}

void NetworkModel::setNicLooping(bool on)
{
    setPlain(m_data->looping, on, this, &NetworkModel::nicLoopingChanged);
}

void NetworkModel::setAddress(const QString &text)
{
    // Stored exactly as typed; this setter checks no address format.
    setPlain(m_data->address, text, this, &NetworkModel::addressChanged);
}

void NetworkModel::setMask(const QString &text)
{
    setPlain(m_data->mask, text, this, &NetworkModel::maskChanged);
}

void NetworkModel::setGateway(const QString &text)
{
    setPlain(m_data->gateway, text, this, &NetworkModel::gatewayChanged);
}

void NetworkModel::setDns1(const QString &text)
{
    setPlain(m_data->dns1, text, this, &NetworkModel::dns1Changed);
}

void NetworkModel::setDns2(const QString &text)
{
    setPlain(m_data->dns2, text, this, &NetworkModel::dns2Changed);
}

void NetworkModel::setVlanId(const QString &text)
{
    // A number too long for any integer saturates and so clamps to the maximum. The signal always
    // carries the stored text, so the field shows the normalised value.
    setOptionalNumber(m_data->vlan, text, NetworkData::vlanRestrictions(), this, &NetworkModel::vlanIdChanged);
}

void NetworkModel::notifyAll()
{
    // Emitted here explicitly because the base's callback fires only when the base writes the
    // flag.
    emit enabledChanged(enabled());
    emit dhcpChanged(dhcp());
    emit sshdChanged(sshd());
    emit nicLoopingChanged(nicLooping());
    emit addressChanged(address());
    emit maskChanged(mask());
    emit gatewayChanged(gateway());
    emit dns1Changed(dns1());
    emit dns2Changed(dns2());
    emit vlanIdChanged(vlanId());
}

} // namespace orvik::image_configuration::preferences
