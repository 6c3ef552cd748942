#pragma once

#include "EnablableModelBase.h"
#include "FingerprintData.h"

#include <QObject>
#include <QString>

namespace orvik::image_configuration::preferences {

// The fingerprint written onto erased drives and the sector it goes to. The
// lowest sector follows the bootable report, which claims the start of the
// drive; the location moves with it.
class FingerprintModel : public QObject, public EnablableModelBase<image_preferences::FingerprintData>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(qulonglong location READ location WRITE setLocation RESET resetLocation NOTIFY locationChanged)
    Q_PROPERTY(qulonglong minLocation READ minLocation NOTIFY minLocationChanged)
    Q_PROPERTY(qulonglong maxLocation READ maxLocation CONSTANT)
    Q_PROPERTY(QString maxLocationString READ maxLocationString CONSTANT)

public:
    explicit FingerprintModel(image_preferences::FingerprintData *data);

    qulonglong location() const { return m_data->location; }
    qulonglong minLocation() const { return m_data->locationRestrictions().minimum; }
    qulonglong maxLocation() const { return m_data->locationRestrictions().maximum; }
    QString maxLocationString() const { return QString::number(maxLocation()); }

    void setLocation(qulonglong sector);
    void resetLocation() { emit locationChanged(location()); }

    // The text as a decimal sector; text that is no number counts as 0.
    Q_INVOKABLE bool lessThanMinLocation(const QString &text) const;
    Q_INVOKABLE bool greaterThanMaxLocation(const QString &text) const;

    void notifyAll() override;

signals:
    void enabledChanged(bool enabled);
    void locationChanged(qulonglong location);
    void minLocationChanged(qulonglong minLocation);
};

} // namespace orvik::image_configuration::preferences
