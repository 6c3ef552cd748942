/*
 * Implements the network share model. The constructor ties the protocol options and the two
 * credential sub-models to the fields of one NetworkShareData. The domain, hostname and path
 * setters write straight into the section through setPlain. bind and notifyAll pass on to every
 * sub-model, so after a rebind none of them still points at the old section.
 */
#include "NetworkShareModel.h"

#include "ModelSetters.h"
#include "NetworkProtocolLabels.h"

namespace orvik::image_configuration::preferences {

using image_preferences::NetworkShareData;

namespace {

// The labels of the section's protocol map, marked for lupdate in the context
// they are translated in.
[[maybe_unused]] const char *const protocolLabels[] = {
    QT_TRANSLATE_NOOP("orvik::image_configuration::preferences::NetworkShareModel", "smb"),
};

} // namespace

// The protocol labels come from networkProtocolLabels(this), so they are translated in this
// class's context, the one protocolLabels marks for lupdate.
NetworkShareModel::NetworkShareModel(NetworkShareData *data)
    : ModelBase(data)
    , m_protocols(&data->protocols, networkProtocolLabels(this))
    , m_username(&data->username)
    , m_password(&data->password)
{
}

void NetworkShareModel::setDomain(const QString &text)
{
    setPlain(m_data->domain, text, this, &NetworkShareModel::domainChanged);
}

void NetworkShareModel::setHostname(const QString &text)
{
    setPlain(m_data->hostname, text, this, &NetworkShareModel::hostnameChanged);
}

void NetworkShareModel::setPath(const QString &text)
{
    setPlain(m_data->path, text, this, &NetworkShareModel::pathChanged);
}

// Each sub-model keeps its own pointer into the section; one left out here would go on editing the
// previous data.
void NetworkShareModel::bind(NetworkShareData *newData)
{
    ModelBase::bind(newData);
    m_protocols.bind(&newData->protocols);
    m_username.bind(&newData->username);
    m_password.bind(&newData->password);
}

void NetworkShareModel::notifyAll()
{
    // Re-announces every value, the sub-models' included, so views bound before a rebind show the
    // new section.
    emit domainChanged(domain());
    emit hostnameChanged(hostname());
    emit pathChanged(path());
    m_protocols.notifyAll();
    m_username.notifyAll();
    m_password.notifyAll();
}

} // namespace orvik::image_configuration::preferences
