#pragma once

#include "CustomSignatureModel.h"
#include "ModelBase.h"
#include "ModelSetters.h"
#include "ReportData.h"
#include "StringOptionsModel.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// What the erasure report holds, its default format and its signature.
class ReportModel : public QObject, public ModelBase<image_preferences::ReportData>
{
    Q_OBJECT
    Q_PROPERTY(bool perDrive READ perDrive WRITE setPerDrive NOTIFY perDriveChanged)
    Q_PROPERTY(bool autoBackup READ autoBackup WRITE setAutoBackup NOTIFY autoBackupChanged)
    Q_PROPERTY(bool networkInfo READ networkInfo WRITE setNetworkInfo NOTIFY networkInfoChanged)
    Q_PROPERTY(bool driveLifeEstimation READ driveLifeEstimation WRITE setDriveLifeEstimation NOTIFY
                   driveLifeEstimationChanged)
    Q_PROPERTY(orvik::image_configuration::preferences::StringOptionsModel *extensions READ extensions CONSTANT)
    Q_PROPERTY(
        orvik::image_configuration::preferences::CustomSignatureModel *customSignature READ customSignature CONSTANT)

public:
    explicit ReportModel(image_preferences::ReportData *data);

    bool perDrive() const { return m_data->perDrive.get(); }
    bool autoBackup() const { return m_data->autoBackup.get(); }
    bool networkInfo() const { return m_data->networkInfo; }
    bool driveLifeEstimation() const { return m_data->driveLifeEstimation.get(); }
    StringOptionsModel *extensions() { return &m_extensions; }
    CustomSignatureModel *customSignature() { return &m_customSignature; }

    void setPerDrive(bool on) { writeThrough(m_data->perDrive, on); }
    void setAutoBackup(bool on) { writeThrough(m_data->autoBackup, on); }
    void setNetworkInfo(bool on) { setPlain(m_data->networkInfo, on, this, &ReportModel::networkInfoChanged); }
    void setDriveLifeEstimation(bool on) { writeThrough(m_data->driveLifeEstimation, on); }

    void bind(image_preferences::ReportData *data) override;
    void notifyAll() override;

signals:
    void perDriveChanged(bool perDrive);
    void autoBackupChanged(bool autoBackup);
    void networkInfoChanged(bool networkInfo);
    void driveLifeEstimationChanged(bool driveLifeEstimation);
    void dummySignal();

private:
    StringOptionsModel m_extensions;
    CustomSignatureModel m_customSignature;
};

} // namespace orvik::image_configuration::preferences
