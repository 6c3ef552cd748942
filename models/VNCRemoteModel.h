#pragma once

#include "EnablableModelBase.h"
#include "EncryptableStringModel.h"
#include "VNCRemoteData.h"

#include <QObject>
#include <QString>

namespace orvik::image_configuration::preferences {

// Remote control of the booted product over VNC: a viewer connects to it, or
// it connects out to a repeater. The mode is an int for QML (a combo box
// writes -1 when nothing is chosen); its values are VNCRemoteType's.
class VNCRemoteModel : public QObject, public EnablableModelBase<image_preferences::VNCRemoteData>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString repeaterHostname READ repeaterHostname WRITE setRepeaterHostname NOTIFY repeaterHostnameChanged)
    Q_PROPERTY(unsigned int port READ port WRITE setPort RESET resetPort NOTIFY portChanged)
    Q_PROPERTY(unsigned int minPort READ minPort CONSTANT)
    Q_PROPERTY(unsigned int maxPort READ maxPort CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::EncryptableStringModel *password READ password CONSTANT)

public:
    explicit VNCRemoteModel(image_preferences::VNCRemoteData *data);

    int mode() const { return m_data->mode.get(); }
    QString repeaterHostname() const { return QString::fromStdString(m_data->repeaterHostname.get()); }
    unsigned int port() const { return m_data->port; }
    unsigned int minPort() const { return image_preferences::VNCRemoteData::portRestrictions().minimum; }
    unsigned int maxPort() const { return image_preferences::VNCRemoteData::portRestrictions().maximum; }
    EncryptableStringModel *password() { return &m_password; }

    // A new mode brings its own default port, replacing the one typed before;
    // a value that names no mode is refused.
    void setMode(int mode);
    void setRepeaterHostname(const QString &text);
    void setPort(unsigned int port);
    void resetPort() { emit portChanged(port()); }

    void bind(image_preferences::VNCRemoteData *newData) override;
    void notifyAll() override;

signals:
    void enabledChanged(bool enabled);
    void modeChanged(int mode);
    void repeaterHostnameChanged(const QString &hostname);
    void portChanged(unsigned int port);

private:
    EncryptableStringModel m_password;
};

} // namespace orvik::image_configuration::preferences
