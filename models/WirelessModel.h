#pragma once

#include "EnablableModelBase.h"
#include "EncryptableStringModel.h"
#include "WirelessData.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// The wireless network of the booted product: its name, whether it hides it,
// and the key with its key management.
class WirelessModel : public QObject, public EnablableModelBase<image_preferences::WirelessData>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int keyMgmt READ keyMgmt WRITE setKeyMgmt NOTIFY keyMgmtChanged)
    Q_PROPERTY(bool scanSsid READ scanSsid WRITE setScanSsid NOTIFY scanSsidChanged)
    Q_PROPERTY(unsigned int maxSsidLength READ maxSsidLength CONSTANT)
    Q_PROPERTY(unsigned int wep64PasswordLength READ wep64PasswordLength CONSTANT)
    Q_PROPERTY(unsigned int wep128PasswordLength READ wep128PasswordLength CONSTANT)
    Q_PROPERTY(unsigned int wep152PasswordLength READ wep152PasswordLength CONSTANT)
    Q_PROPERTY(unsigned int wep256PasswordLength READ wep256PasswordLength CONSTANT)
    Q_PROPERTY(unsigned int minWpaPskPasswordLength READ minWpaPskPasswordLength CONSTANT)
    Q_PROPERTY(unsigned int maxWpaPskPasswordLength READ maxWpaPskPasswordLength CONSTANT)
    Q_PROPERTY(unsigned int minWpaEapPasswordLength READ minWpaEapPasswordLength CONSTANT)
    Q_PROPERTY(unsigned int maxWpaEapPasswordLength READ maxWpaEapPasswordLength CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::EncryptableStringModel *ssid READ ssid CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::EncryptableStringModel *password READ password CONSTANT)

public:
    explicit WirelessModel(image_preferences::WirelessData *data);

    int keyMgmt() const { return m_data->key_mgmt.get(); }
    bool scanSsid() const { return m_data->scan_ssid; }
    // The longest network name the product takes.
    unsigned int maxSsidLength() const { return 63; }
    // 64-, 128-, 152- and 256-bit WEP keys as ASCII characters.
    unsigned int wep64PasswordLength() const { return 5; }
    unsigned int wep128PasswordLength() const { return 13; }
    unsigned int wep152PasswordLength() const { return 16; }
    unsigned int wep256PasswordLength() const { return 29; }
    unsigned int minWpaPskPasswordLength() const
    {
        return image_preferences::WirelessData::wpaPskKeyLengthRestrictions().minimum;
    }
    unsigned int maxWpaPskPasswordLength() const
    {
        return image_preferences::WirelessData::wpaPskKeyLengthRestrictions().maximum;
    }
    unsigned int minWpaEapPasswordLength() const
    {
        return image_preferences::WirelessData::wpaEapKeyLengthRestrictions().minimum;
    }
    unsigned int maxWpaEapPasswordLength() const
    {
        return image_preferences::WirelessData::wpaEapKeyLengthRestrictions().maximum;
    }
    EncryptableStringModel *ssid() { return &m_ssid; }
    EncryptableStringModel *password() { return &m_password; }

    // A value that names no key management is refused and the stored one
    // re-announced. Without key management the section drops the key, and the
    // password field has shown that before keyMgmtChanged arrives.
    void setKeyMgmt(int value);
    void setScanSsid(bool on);

    void bind(image_preferences::WirelessData *newData) override;
    void notifyAll() override;

signals:
    void enabledChanged(bool enabled);
    void keyMgmtChanged(int keyMgmt);
    void scanSsidChanged(bool scanSsid);

private:
    EncryptableStringModel m_ssid;
    EncryptableStringModel m_password;
};

} // namespace orvik::image_configuration::preferences
