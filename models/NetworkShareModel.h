/*
 * Declares the QML-facing model of a network share section. Domain, hostname and path are stored
 * as std::string in the section and converted to QString on each read. The protocol options and
 * both credentials are member sub-models exposed as constant pointers, so QML keeps the same
 * objects across a bind. The maximum credential lengths come from the section's restriction
 * functions, so the fields can cap typing while the section keeps whatever it has read.
 */
#pragma once

#include "EncryptableStringModel.h"
#include "ModelBase.h"
#include "NetworkShareData.h"
#include "StringOptionsModel.h"

#include <QObject>
#include <QString>

namespace orvik::image_configuration::preferences {

// The network share the booted product can use: server, path, domain,
// credentials and protocol. The section keeps any credential it reads; only
// the fields limit what the user types.
class NetworkShareModel : public QObject, public ModelBase<image_preferences::NetworkShareData>
{
    Q_OBJECT
    Q_PROPERTY(QString domain READ domain WRITE setDomain NOTIFY domainChanged)
    Q_PROPERTY(QString hostname READ hostname WRITE setHostname NOTIFY hostnameChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(orvik::image_configuration::preferences::StringOptionsModel *protocols READ protocols CONSTANT)
    Q_PROPERTY(unsigned int maxUsernameLength READ maxUsernameLength CONSTANT)
    Q_PROPERTY(unsigned int maxPasswordLength READ maxPasswordLength CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::EncryptableStringModel *username READ username CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::EncryptableStringModel *password READ password CONSTANT)

public:
    // data is dereferenced by every accessor, so it must stay alive until bind replaces it.
    explicit NetworkShareModel(image_preferences::NetworkShareData *data);

    // Each read converts the stored text anew; this model caches nothing.
    QString domain() const { return QString::fromStdString(m_data->domain); }
    QString hostname() const { return QString::fromStdString(m_data->hostname); }
    QString path() const { return QString::fromStdString(m_data->path); }
    // Shows each protocol by its translated label; the choice stays the key.
    StringOptionsModel *protocols() { return &m_protocols; }
    // Only the maximum of each restriction is exposed, as a constant property.
    unsigned int maxUsernameLength() const { return m_data->usernameLengthRestrictions().maximum; }
    unsigned int maxPasswordLength() const { return m_data->passwordLengthRestrictions().maximum; }
    // These hand out members' addresses; the objects live as long as this model, and bind only
    // repoints them.
    EncryptableStringModel *username() { return &m_username; }
    EncryptableStringModel *password() { return &m_password; }

    void setDomain(const QString &text);
    void setHostname(const QString &text);
    void setPath(const QString &text);

    // Must rebind the sub-models too, since each holds its own pointer into the section.
    void bind(image_preferences::NetworkShareData *newData) override;
    void notifyAll() override;

signals:
    void domainChanged(const QString &domain);
    void hostnameChanged(const QString &hostname);
    void pathChanged(const QString &path);

private:
    StringOptionsModel m_protocols;
    EncryptableStringModel m_username;
    EncryptableStringModel m_password;
};

} // namespace orvik::image_configuration::preferences
