/*
 * Binds the VNC section: enabled state through EnablableModelBase, mode and repeater host through
 * watches, the port clamped to the section's port limits, and the password through a nested
 * EncryptableStringModel kept on the same section's field.
 */
#include "VNCRemoteModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

using image_preferences::VNCRemoteData;

VNCRemoteModel::VNCRemoteModel(VNCRemoteData *data)
    : EnablableModelBase(data, [this] { emit enabledChanged(enabled()); }), m_password(&data->password)
{
    watch(&VNCRemoteData::mode, [this] { emit modeChanged(mode()); });
    watch(&VNCRemoteData::repeaterHostname, [this] { emit repeaterHostnameChanged(repeaterHostname()); });
}

void VNCRemoteModel::setMode(int mode)
{
    // Kept to detect a real change, since setEnumeration can refuse the value.
    const auto previous = m_data->mode.get();
    setEnumeration(m_data->mode, mode, image_preferences::VNCR_TOTAL, this, &VNCRemoteModel::modeChanged);
    // The default port replaces the typed one only when the mode actually moved; a refused value
    // or the same mode keeps it.
    if (m_data->mode.get() != previous)
        setPort(VNCRemoteData::defaultPort(m_data->mode.get()));
}

void VNCRemoteModel::setRepeaterHostname(const QString &text)
{
    writeThrough(m_data->repeaterHostname, text);
}

void VNCRemoteModel::setPort(unsigned int port)
{
    // The limits are the section's fixed port range, the same ones minPort and maxPort report.
    setClamped(m_data->port, port, VNCRemoteData::portRestrictions(), this, &VNCRemoteModel::portChanged);
}

void VNCRemoteModel::bind(VNCRemoteData *newData)
{
    EnablableModelBase::bind(newData);
    // The nested model must follow the new section, or it would keep editing the previous
    // section's password.
    m_password.bind(&newData->password);
}

void VNCRemoteModel::notifyAll()
{
    emit enabledChanged(enabled());
    emit modeChanged(mode());
    emit repeaterHostnameChanged(repeaterHostname());
    emit portChanged(port());
    // The password model announces its own properties.
    m_password.notifyAll();
}

} // namespace orvik::image_configuration::preferences
