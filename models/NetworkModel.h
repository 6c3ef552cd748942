/*
 * Declares the network model for QML. Each property reads one NetworkData field, converting stored
 * std::string values to QString on the way out. The enabled flag lives in EnablableModelBase,
 * which receives a callback that emits enabledChanged. The VLAN is text rather than a number so
 * that an empty field can mean unset, and its limits are constants taken from the section's static
 * restrictions.
 */
#pragma once

#include "EnablableModelBase.h"
#include "NetworkData.h"

#include <QObject>
#include <QString>

namespace orvik::image_configuration::preferences {

// The wired network of the booted product: DHCP or a static address, the SSH
// service, how the interface is chosen, and an optional VLAN.
class NetworkModel : public QObject, public EnablableModelBase<image_preferences::NetworkData>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool dhcp READ dhcp WRITE setDhcp NOTIFY dhcpChanged)
    Q_PROPERTY(bool sshd READ sshd WRITE setSshd NOTIFY sshdChanged)
    Q_PROPERTY(bool nicLooping READ nicLooping WRITE setNicLooping NOTIFY nicLoopingChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QString mask READ mask WRITE setMask NOTIFY maskChanged)
    Q_PROPERTY(QString gateway READ gateway WRITE setGateway NOTIFY gatewayChanged)
    Q_PROPERTY(QString dns1 READ dns1 WRITE setDns1 NOTIFY dns1Changed)
    Q_PROPERTY(QString dns2 READ dns2 WRITE setDns2 NOTIFY dns2Changed)
    Q_PROPERTY(QString vlanId READ vlanId WRITE setVlanId RESET resetVlanId NOTIFY vlanIdChanged)
    Q_PROPERTY(unsigned int minVlanId READ minVlanId CONSTANT)
    Q_PROPERTY(unsigned int maxVlanId READ maxVlanId CONSTANT)

public:
    // The base gets this lambda because enabledChanged is declared in this class, not in the base.
    explicit NetworkModel(image_preferences::NetworkData *data)
        : EnablableModelBase(data, [this] { emit enabledChanged(enabled()); })
    {
    }

    bool dhcp() const { return m_data->dhcp; }
    bool sshd() const { return m_data->sshd; }
    bool nicLooping() const { return m_data->looping; }
    // fromStdString reads the stored bytes as UTF-8, matching the conversion the setters use.
    QString address() const { return QString::fromStdString(m_data->address); }
    QString mask() const { return QString::fromStdString(m_data->mask); }
    QString gateway() const { return QString::fromStdString(m_data->gateway); }
    QString dns1() const { return QString::fromStdString(m_data->dns1); }
    QString dns2() const { return QString::fromStdString(m_data->dns2); }
    // Empty when the VLAN is unset, otherwise its decimal value.
    QString vlanId() const { return optionalNumberText(m_data->vlan); }
    // Static section limits, independent of the bound data, hence CONSTANT in QML.
    unsigned int minVlanId() const { return image_preferences::NetworkData::vlanRestrictions().minimum; }
    unsigned int maxVlanId() const { return image_preferences::NetworkData::vlanRestrictions().maximum; }

    // Each bool setter compares first, so writing the current value emits nothing.
    void setDhcp(bool on);
    void setSshd(bool on);
    void setNicLooping(bool on);
    void setAddress(const QString &text);
    void setMask(const QString &text);
    void setGateway(const QString &text);
    void setDns1(const QString &text);
    void setDns2(const QString &text);
    // "" unsets the VLAN; a number is clamped into its range; text that is no
    // number keeps the stored one.
    void setVlanId(const QString &text);
    // Re-emits without storing, so a QML reset reverts the field to the stored text.
    void resetVlanId() { emit vlanIdChanged(vlanId()); }

    void notifyAll() override;

signals:
    // Emitted both by the base's callback and by notifyAll.
    void enabledChanged(bool enabled);
    void dhcpChanged(bool dhcp);
    void sshdChanged(bool sshd);
    void nicLoopingChanged(bool nicLooping);
    void addressChanged(const QString &address);
    void maskChanged(const QString &mask);
    void gatewayChanged(const QString &gateway);
    void dns1Changed(const QString &dns1);
    void dns2Changed(const QString &dns2);
    void vlanIdChanged(const QString &vlanId);
};

} // namespace orvik::image_configuration::preferences
