/*
 * Models the network security section. The enabled flag comes from the base, the certificate
 * switch is a plain bool, the protocol is a string choice with translated labels, and identity and
 * password are submodels. bind and notifyAll forward to each submodel after handling this model's
 * own fields.
 */
#include "NetworkSecurityModel.h"

#include "NetworkProtocolLabels.h"

namespace orvik::image_configuration::preferences {

using image_preferences::NetworkSecurityData;

namespace {

// The labels of the section's protocol map, marked for lupdate in the context
// they are translated in.
[[maybe_unused]] const char *const protocolLabels[] = {
    QT_TRANSLATE_NOOP("orvik::image_configuration::preferences::NetworkSecurityModel", "PEAPv0/EAP-MSCHAPv2"),
    QT_TRANSLATE_NOOP("orvik::image_configuration::preferences::NetworkSecurityModel", "EAP-TLS"),
};

} // namespace

NetworkSecurityModel::NetworkSecurityModel(NetworkSecurityData *data)
    : EnablableModelBase(data, [this] { emit enabledChanged(enabled()); })
    , m_protocols(&data->protocols, networkProtocolLabels(this))
    , m_identity(&data->identity)
    , m_password(&data->password)
{
}

void NetworkSecurityModel::setCertificate(bool on)
{
    setPlain(m_data->certificate, on, this, &NetworkSecurityModel::certificateChanged);
}

void NetworkSecurityModel::bind(NetworkSecurityData *newData)
{
    // The base is rebound first; the submodels then point into the new section's fields.
    EnablableModelBase::bind(newData);
    m_protocols.bind(&newData->protocols);
    m_identity.bind(&newData->identity);
    m_password.bind(&newData->password);
}

void NetworkSecurityModel::notifyAll()
{
    emit enabledChanged(enabled());
    emit certificateChanged(certificate());
    m_protocols.notifyAll();
    m_identity.notifyAll();
    m_password.notifyAll();
}

} // namespace orvik::image_configuration::preferences
