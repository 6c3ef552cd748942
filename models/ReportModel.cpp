#include "ReportModel.h"

namespace orvik::image_configuration::preferences {

ReportModel::ReportModel(image_preferences::ReportData *data)
    : ModelBase(data), m_extensions(&data->extensions), m_customSignature(&data->customSignature)
{
    using image_preferences::ReportData;
    watch(&ReportData::perDrive, [this] { emit perDriveChanged(perDrive()); });
    watch(&ReportData::autoBackup, [this] { emit autoBackupChanged(autoBackup()); });
    watch(&ReportData::driveLifeEstimation, [this] { emit driveLifeEstimationChanged(driveLifeEstimation()); });
}

void ReportModel::bind(image_preferences::ReportData *data)
{
    ModelBase::bind(data);
    m_extensions.bind(&data->extensions);
    m_customSignature.bind(&data->customSignature);
}

void ReportModel::notifyAll()
{
    m_extensions.notifyAll();
    m_customSignature.notifyAll();
    emit perDriveChanged(perDrive());
    emit autoBackupChanged(autoBackup());
    emit networkInfoChanged(networkInfo());
    emit driveLifeEstimationChanged(driveLifeEstimation());
}

} // namespace orvik::image_configuration::preferences
