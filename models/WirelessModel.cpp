/*
 * Binds the wireless section: the network name and the key each go through a nested
 * EncryptableStringModel on their fields, key management through a watch and an enumeration check
 * against WKET_TOTAL, and the hidden-network flag through setPlain with its signal.
 */
#include "WirelessModel.h"

namespace orvik::image_configuration::preferences {

using image_preferences::WirelessData;

WirelessModel::WirelessModel(WirelessData *data)
    : EnablableModelBase(data, [this] { emit enabledChanged(enabled()); })
    , m_ssid(&data->ssid)
    , m_password(&data->password)
{
    watch(&WirelessData::key_mgmt, [this] { emit keyMgmtChanged(keyMgmt()); });
}

void WirelessModel::setKeyMgmt(int value)
{
    setEnumeration(m_data->key_mgmt, value, image_preferences::WKET_TOTAL, this, &WirelessModel::keyMgmtChanged);
}

void WirelessModel::setScanSsid(bool on)
{
    // scan_ssid has no watch, so its signal is passed to setPlain.
    setPlain(m_data->scan_ssid, on, this, &WirelessModel::scanSsidChanged);
}

void WirelessModel::bind(WirelessData *newData)
{
    EnablableModelBase::bind(newData);
    // Both nested models are rebound, or they would keep editing the previous section's name and
    // key.
    m_ssid.bind(&newData->ssid);
    m_password.bind(&newData->password);
}

void WirelessModel::notifyAll()
{
    emit enabledChanged(enabled());
    emit keyMgmtChanged(keyMgmt());
    emit scanSsidChanged(scanSsid());
    // The nested models announce their own properties after the section's.
    m_ssid.notifyAll();
    m_password.notifyAll();
}

} // namespace orvik::image_configuration::preferences
