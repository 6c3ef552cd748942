#pragma once

#include "EncryptableStringModel.h"
#include "ModelBase.h"
#include "ModelSetters.h"
#include "ProxyData.h"

#include <QObject>
#include <QString>

namespace orvik::image_configuration::preferences {

// The HTTP proxy the booted product connects through, with its credentials.
class ProxyModel : public QObject, public ModelBase<image_preferences::ProxyData>
{
    Q_OBJECT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QString port READ port WRITE setPort RESET resetPort NOTIFY portChanged)
    Q_PROPERTY(unsigned int minPort READ minPort CONSTANT)
    Q_PROPERTY(unsigned int maxPort READ maxPort CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::EncryptableStringModel *username READ username CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::EncryptableStringModel *password READ password CONSTANT)

public:
    explicit ProxyModel(image_preferences::ProxyData *data);

    QString address() const { return QString::fromStdString(m_data->proxyAddress); }
    QString port() const { return optionalNumberText(m_data->proxyPort); }
    unsigned int minPort() const { return image_preferences::ProxyData::portRestrictions().minimum; }
    unsigned int maxPort() const { return image_preferences::ProxyData::portRestrictions().maximum; }
    EncryptableStringModel *username() { return &m_username; }
    EncryptableStringModel *password() { return &m_password; }

    void setAddress(const QString &text);
    // "" unsets the port; a number is clamped into its range; text that is no
    // number keeps the stored one.
    void setPort(const QString &text);
    void resetPort() { emit portChanged(port()); }

    void bind(image_preferences::ProxyData *newData) override;
    void notifyAll() override;

signals:
    void addressChanged(const QString &address);
    void portChanged(const QString &port);

private:
    EncryptableStringModel m_username;
    EncryptableStringModel m_password;
};

} // namespace orvik::image_configuration::preferences
