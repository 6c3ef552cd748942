#pragma once

#include "EncryptableStringModel.h"
#include "MCData.h"
#include "ModelBase.h"
#include "ModelSetters.h"

#include <QObject>
#include <QString>

namespace orvik::image_configuration::preferences {

// The connection to the management console: an external server named by host
// and port, or the console embedded in the product, with the credentials and
// whether the server's certificate is checked.
class McModel : public QObject, public ModelBase<image_preferences::MCData>
{
    Q_OBJECT
    Q_PROPERTY(QString hostname READ hostname WRITE setHostname NOTIFY hostnameChanged)
    Q_PROPERTY(QString port READ port WRITE setPort RESET resetPort NOTIFY portChanged)
    Q_PROPERTY(unsigned int timeout READ timeout WRITE setTimeout RESET resetTimeout NOTIFY timeoutChanged)
    Q_PROPERTY(bool local READ local WRITE setLocal NOTIFY localChanged)
    Q_PROPERTY(bool validateRemoteCertificate READ validateRemoteCertificate WRITE setValidateRemoteCertificate NOTIFY
                   validateRemoteCertificateChanged)
    Q_PROPERTY(bool allowRemoteCertificateValidation READ allowRemoteCertificateValidation NOTIFY
                   allowRemoteCertificateValidationChanged)
    Q_PROPERTY(unsigned int minUsernameLength READ minUsernameLength CONSTANT)
    Q_PROPERTY(unsigned int maxUsernameLength READ maxUsernameLength CONSTANT)
    Q_PROPERTY(unsigned int minPasswordLength READ minPasswordLength CONSTANT)
    Q_PROPERTY(unsigned int maxPasswordLength READ maxPasswordLength CONSTANT)
    Q_PROPERTY(unsigned int minPort READ minPort CONSTANT)
    Q_PROPERTY(unsigned int maxPort READ maxPort CONSTANT)
    Q_PROPERTY(unsigned int minTimeout READ minTimeout CONSTANT)
    Q_PROPERTY(unsigned int maxTimeout READ maxTimeout CONSTANT)
    Q_PROPERTY(QString hostnameRegEx READ hostnameRegEx CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::EncryptableStringModel *username READ username CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::EncryptableStringModel *password READ password CONSTANT)

public:
    explicit McModel(image_preferences::MCData *data);

    static const Restrictions<std::uint32_t> &timeoutRestrictions();
    // What the host field accepts: a host name or IPv4 address, optionally
    // inside a URL (scheme, user, port, path), or nothing but white space.
    // Capture 1 is the user, 2 the host, 3 the port.
    static QString hostnameRegEx();

    QString hostname() const { return QString::fromStdString(m_data->hostname.get()); }
    QString port() const { return optionalNumberText(m_data->port); }
    unsigned int timeout() const { return m_data->timeout; }
    bool local() const { return m_data->local.get(); }
    bool validateRemoteCertificate() const { return m_data->validate_remote_certificate.get(); }
    bool allowRemoteCertificateValidation() const { return m_data->allowRemoteCertificateValidation(); }
    unsigned int minUsernameLength() const { return m_data->usernameLengthRestrictions().minimum; }
    unsigned int maxUsernameLength() const { return m_data->usernameLengthRestrictions().maximum; }
    unsigned int minPasswordLength() const { return m_data->passwordLengthRestrictions().minimum; }
    unsigned int maxPasswordLength() const { return m_data->passwordLengthRestrictions().maximum; }
    unsigned int minPort() const { return image_preferences::MCData::portRestrictions().minimum; }
    unsigned int maxPort() const { return image_preferences::MCData::portRestrictions().maximum; }
    unsigned int minTimeout() const { return timeoutRestrictions().minimum; }
    unsigned int maxTimeout() const { return timeoutRestrictions().maximum; }
    EncryptableStringModel *username() { return &m_username; }
    EncryptableStringModel *password() { return &m_password; }

    // Takes a URL apart: its host becomes the host name, and a port and a user
    // name that fit their limits go to their own fields; the rest is dropped.
    // Text that is no host and no URL keeps the stored host name.
    void setHostname(const QString &text);
    // "" unsets the port; a number is clamped into its range; text that is no
    // number keeps the stored one.
    void setPort(const QString &text);
    void resetPort() { emit portChanged(port()); }
    void setTimeout(unsigned int seconds);
    void resetTimeout() { emit timeoutChanged(timeout()); }
    void setLocal(bool on);
    void setValidateRemoteCertificate(bool on);

    void bind(image_preferences::MCData *newData) override;
    void notifyAll() override;

signals:
    void hostnameChanged(const QString &hostname);
    void portChanged(const QString &port);
    void timeoutChanged(unsigned int timeout);
    void localChanged(bool local);
    void validateRemoteCertificateChanged(bool validate);
    void allowRemoteCertificateValidationChanged(bool allow);

private:
    EncryptableStringModel m_username;
    EncryptableStringModel m_password;
};

} // namespace orvik::image_configuration::preferences
