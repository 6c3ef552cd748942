/*
 * Exposes the external device service section to QML: the enabled flag from EnablableModelBase,
 * port and httpsPort each with fixed limits, and a ChromebookHdwTestsModel for the hardware tests.
 * The limits are static restrictions of the data type, so they are CONSTANT, while the port values
 * announce changes. RESET re-emits the stored port so a control can return to it. bind and
 * notifyAll reach the sub-model as well as the base.
 */
#pragma once

#include "ChromebookHdwTestsModel.h"
#include "EnablableModelBase.h"
#include "ExternalDeviceServiceData.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// The service through which the product erases external devices such as
// Chromebooks: the two ports it listens on and the hardware tests it runs on
// those devices.
class ExternalDeviceServiceModel : public QObject,
                                   public EnablableModelBase<image_preferences::ExternalDeviceServiceData>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(quint32 port READ port WRITE setPort RESET resetPort NOTIFY portChanged)
    Q_PROPERTY(quint32 minPort READ minPort CONSTANT)
    Q_PROPERTY(quint32 maxPort READ maxPort CONSTANT)
    Q_PROPERTY(quint32 httpsPort READ httpsPort WRITE setHttpsPort RESET resetHttpsPort NOTIFY httpsPortChanged)
    Q_PROPERTY(quint32 minHttpsPort READ minHttpsPort CONSTANT)
    Q_PROPERTY(quint32 maxHttpsPort READ maxHttpsPort CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::ChromebookHdwTestsModel *chromebookHdwTests READ
                   chromebookHdwTests CONSTANT)

public:
    explicit ExternalDeviceServiceModel(image_preferences::ExternalDeviceServiceData *data);

    quint32 port() const { return m_data->port; }
    // portRestrictions is static on the data type, so the limits are the same whatever data is
    // bound.
    quint32 minPort() const { return image_preferences::ExternalDeviceServiceData::portRestrictions().minimum; }
    quint32 maxPort() const { return image_preferences::ExternalDeviceServiceData::portRestrictions().maximum; }
    quint32 httpsPort() const { return m_data->httpsPort; }
    quint32 minHttpsPort() const
    {
        return image_preferences::ExternalDeviceServiceData::httpsPortRestrictions().minimum;
    }
    quint32 maxHttpsPort() const
    {
        return image_preferences::ExternalDeviceServiceData::httpsPortRestrictions().maximum;
    }
    // Returns the address of a member that bind rebinds in place, so the QML property can stay
    // CONSTANT.
    ChromebookHdwTestsModel *chromebookHdwTests() { return &m_chromebookHdwTests; }

    void setPort(quint32 port);
    // QML calls this when port is assigned undefined; it re-emits the stored value unchanged.
    void resetPort() { emit portChanged(port()); }
    void setHttpsPort(quint32 port);
    void resetHttpsPort() { emit httpsPortChanged(httpsPort()); }

    void bind(image_preferences::ExternalDeviceServiceData *newData) override;
    void notifyAll() override;

signals:
    // Emitted by the callback given to EnablableModelBase and by notifyAll.
    void enabledChanged(bool enabled);
    void portChanged(quint32 port);
    void httpsPortChanged(quint32 httpsPort);

private:
    // Built from the data's hardwareTests part and rebound to the new one in bind.
    ChromebookHdwTestsModel m_chromebookHdwTests;
};

} // namespace orvik::image_configuration::preferences
