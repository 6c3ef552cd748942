#pragma once

#include "EnablableModelBase.h"
#include "EncryptableStringModel.h"
#include "NetworkSecurityData.h"
#include "StringOptionsModel.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// 802.1X authentication of the wired network: whether a CA certificate is
// used, the EAP method, identity and password. The certificate files are the
// controller's; this model edits only the document's section.
class NetworkSecurityModel : public QObject, public EnablableModelBase<image_preferences::NetworkSecurityData>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool certificate READ certificate WRITE setCertificate NOTIFY certificateChanged)
    Q_PROPERTY(orvik::image_configuration::preferences::StringOptionsModel *protocols READ protocols CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::EncryptableStringModel *identity READ identity CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::EncryptableStringModel *password READ password CONSTANT)

public:
    explicit NetworkSecurityModel(image_preferences::NetworkSecurityData *data);

    bool certificate() const { return m_data->certificate; }
    // Shows each method by its translated label; the choice stays the key
    // ("peap", "tls").
    StringOptionsModel *protocols() { return &m_protocols; }
    EncryptableStringModel *identity() { return &m_identity; }
    EncryptableStringModel *password() { return &m_password; }

    void setCertificate(bool on);

    void bind(image_preferences::NetworkSecurityData *newData) override;
    void notifyAll() override;

signals:
    void enabledChanged(bool enabled);
    void certificateChanged(bool certificate);

private:
    StringOptionsModel m_protocols;
    EncryptableStringModel m_identity;
    EncryptableStringModel m_password;
};

} // namespace orvik::image_configuration::preferences
