#pragma once

#include "ChromebookHdwTestsModel.h"
#include "EnablableModelBase.h"
#include "ExternalDeviceServiceData.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// The service that erases external devices such as Chromebooks, and the
// hardware tests it runs on them.
class ExternalDeviceServiceModel : public QObject, public EnablableModelBase<image_preferences::ExternalDeviceServiceData>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(orvik::image_configuration::preferences::ChromebookHdwTestsModel *chromebookHdwTests READ chromebookHdwTests CONSTANT)

public:
    explicit ExternalDeviceServiceModel(image_preferences::ExternalDeviceServiceData *data);

    ChromebookHdwTestsModel *chromebookHdwTests() { return &m_chromebookHdwTests; }

    void bind(image_preferences::ExternalDeviceServiceData *newData) override;
    void notifyAll() override;

signals:
    void enabledChanged(bool enabled);

private:
    ChromebookHdwTestsModel m_chromebookHdwTests;
};

} // namespace orvik::image_configuration::preferences
