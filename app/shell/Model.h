#pragma once

#include "BootParametersExchange.h"
#include "BootingParamsModel.h"
#include "CertificateExchange.h"
#include "HybridDatabaseExchange.h"
#include "ImageTasks.h"
#include "Notifier.h"
#include "PoolReads.h"
#include "PreferencesExchange.h"
#include "ReportSignatureKeys.h"
#include "SectionModels.h"
#include "UnsavedChanges.h"
#include "ValidityManager.h"
#include "WorkflowExchange.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

namespace orvik::image_configuration {

class ImageSession;

// The controller behind "CT.model", as QML sees it: properties, signals and
// the operations QML calls. The open image with everything it carries is one
// ImageSession; the editing models live in SectionModels; the image tasks and
// each kind of file exchange are classes of their own, which this class only
// forwards to. Everything here runs on the GUI thread.
class Model : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageLoaded)
    Q_PROPERTY(bool hasPendingImage READ hasPendingImage NOTIFY pendingImageChanged)
    // The open image file; empty without one.
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY imageUrlChanged)
    // Whether a save would write anything the image file does not hold.
    Q_PROPERTY(bool modified READ modified NOTIFY modifiedChanged)
    // True while a loaded or imported document replaces the shown one: what
    // changes meanwhile follows the document, not the user.
    Q_PROPERTY(bool adoptingDocument READ adoptingDocument NOTIFY adoptingDocumentChanged)
    Q_PROPERTY(bool hasReportSignatureKey READ hasReportSignatureKey NOTIFY reportSignatureKeyChanged)
    Q_PROPERTY(QString networkSecurityCertificateFileName READ networkSecurityCertificateFileName NOTIFY
                   networkSecurityCertificateFileNameChanged)
    Q_PROPERTY(bool hasUserCertificate READ hasUserCertificate NOTIFY userCertificateChanged)
    Q_PROPERTY(QString userCertificateFileName READ userCertificateFileName NOTIFY userCertificateFileNameChanged)
    Q_PROPERTY(orvik::image_configuration::ValidityManager *validity READ validity CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::XmlVersionModel *version READ version NOTIFY versionChanged)
    Q_PROPERTY(orvik::image_configuration::preferences::FingerprintModel *fingerprint READ fingerprint CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::CdEjectModel *cdEject READ cdEject CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::RaidModel *raid READ raid CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HotplugModel *hotplug READ hotplug CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::ExternalDeviceServiceModel *externalDeviceService READ
                   externalDeviceService CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::FormatDiskModel *formatDisk READ formatDisk CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::DeviceEnrollmentDetectionModel *deviceEnrollmentDetection READ
                   deviceEnrollmentDetection CONSTANT)
    Q_PROPERTY(
        orvik::image_configuration::preferences::NvmeOverFabricsModel *nvmeOverFabrics READ nvmeOverFabrics CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::WorkflowModel *workflow READ workflow CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestsModel *hdwTests READ hdwTests CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::NetworkModel *network READ network CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::ProxyModel *proxy READ proxy CONSTANT)
    Q_PROPERTY(
        orvik::image_configuration::preferences::NetworkSecurityModel *networkSecurity READ networkSecurity CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::WirelessModel *wireless READ wireless CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::McModel *mc READ mc CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::NetworkShareModel *networkShare READ networkShare CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::VNCRemoteModel *vncRemote READ vncRemote CONSTANT)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString productVersion READ productVersion NOTIFY productVersionChanged)
    Q_PROPERTY(QStringList processes READ processes NOTIFY processesChanged)
    Q_PROPERTY(int selectedProcessId READ selectedProcessId NOTIFY selectedProcessTypeIdChanged)
    Q_PROPERTY(
        int selectedProcessIdx READ selectedProcessIdx WRITE setSelectedProcessIdx NOTIFY selectedProcessTypeIdxChanged)
    Q_PROPERTY(QStringList locales READ locales CONSTANT)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(QStringList keyboardLayouts READ keyboardLayouts NOTIFY keyboardLayoutsChanged)
    Q_PROPERTY(QString kbdLayout READ kbdLayout WRITE setKbdLayout NOTIFY kbdLayoutChanged)
    Q_PROPERTY(bool verifierMode READ verifierMode NOTIFY verifierModeChanged)
    Q_PROPERTY(orvik::image_configuration::preferences::CustomFieldsModel *customFields READ customFields CONSTANT)
    Q_PROPERTY(
        orvik::image_configuration::preferences::SystemTerminationModel *systemShutdown READ systemShutdown CONSTANT)
    Q_PROPERTY(
        orvik::image_configuration::preferences::SystemTerminationModel *systemRestart READ systemRestart CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::GuiSettingsModel *guiSettings READ guiSettings CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::ErasureModel *erasure READ erasure CONSTANT)
    Q_PROPERTY(
        orvik::image_configuration::preferences::ProcessStandardsModel *erasureStandards READ erasureStandards CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::ProcessStandardsModel *verificationStandards READ
                   verificationStandards CONSTANT)
    Q_PROPERTY(
        orvik::image_configuration::preferences::SkipSectorsSortFilterProxyModel *skipSectors READ skipSectors CONSTANT)
    Q_PROPERTY(orvik::image_configuration::BootingParamsModel *bootingParams READ bootingParams CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::CustomerModel *customer READ customer CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::ToggleModel *bootableReport READ bootableReport CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::ToggleModel *spinDownIdleDisk READ spinDownIdleDisk CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::ReportModel *report READ report CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::TimezonesModel *timezones READ timezones CONSTANT)

public:
    explicit Model(QObject *parent = nullptr);
    ~Model() override;

    static QString toolVersionText();

    bool hasImage() const;
    // An image task runs, or an imported file is read on the pool: the window
    // waits.
    bool hasPendingImage() const { return m_tasks.pending() || m_reads.running(); }
    bool adoptingDocument() const { return m_adoptingDocument; }
    QUrl imageUrl() const;
    bool modified() const { return hasImage() && m_unsaved.modified(); }
    bool hasReportSignatureKey() const;
    QString networkSecurityCertificateFileName() const;
    bool hasUserCertificate() const;
    QString userCertificateFileName() const;
    ValidityManager *validity() { return &m_validity; }
    preferences::XmlVersionModel *version() { return &m_models.version; }
    preferences::FingerprintModel *fingerprint() { return &m_models.fingerprint; }
    preferences::CdEjectModel *cdEject() { return &m_models.cdEject; }
    preferences::RaidModel *raid() { return &m_models.raid; }
    preferences::HotplugModel *hotplug() { return &m_models.hotplug; }
    preferences::ExternalDeviceServiceModel *externalDeviceService() { return &m_models.externalDeviceService; }
    preferences::FormatDiskModel *formatDisk() { return &m_models.formatDisk; }
    preferences::DeviceEnrollmentDetectionModel *deviceEnrollmentDetection()
    {
        return &m_models.deviceEnrollmentDetection;
    }
    preferences::NvmeOverFabricsModel *nvmeOverFabrics() { return &m_models.nvmeOverFabrics; }
    preferences::CustomFieldsModel *customFields() { return &m_models.customFields; }
    preferences::SystemTerminationModel *systemShutdown() { return &m_models.systemShutdown; }
    preferences::SystemTerminationModel *systemRestart() { return &m_models.systemRestart; }
    preferences::GuiSettingsModel *guiSettings() { return &m_models.guiSettings; }
    preferences::ErasureModel *erasure() { return &m_models.erasure; }
    preferences::ProcessStandardsModel *erasureStandards() { return &m_models.erasureStandards; }
    preferences::ProcessStandardsModel *verificationStandards() { return &m_models.verificationStandards; }
    preferences::SkipSectorsSortFilterProxyModel *skipSectors() { return &m_models.skipSectors; }
    BootingParamsModel *bootingParams() { return &m_bootingParams; }
    preferences::WorkflowModel *workflow() { return &m_models.workflow; }
    preferences::CustomerModel *customer() { return &m_models.customer; }
    preferences::ToggleModel *bootableReport() { return &m_models.bootableReport; }
    preferences::ToggleModel *spinDownIdleDisk() { return &m_models.spinDownIdleDisk; }
    preferences::ReportModel *report() { return &m_models.report; }
    preferences::TimezonesModel *timezones() { return &m_models.timezones; }
    preferences::HdwTestsModel *hdwTests() { return &m_models.hdwTests; }
    preferences::NetworkModel *network() { return &m_models.network; }
    preferences::ProxyModel *proxy() { return &m_models.proxy; }
    preferences::NetworkSecurityModel *networkSecurity() { return &m_models.networkSecurity; }
    preferences::WirelessModel *wireless() { return &m_models.wireless; }
    preferences::McModel *mc() { return &m_models.mc; }
    preferences::NetworkShareModel *networkShare() { return &m_models.networkShare; }
    preferences::VNCRemoteModel *vncRemote() { return &m_models.vncRemote; }

    // What the open document says of the image and the product it boots.
    QString description() const;
    void setDescription(const QString &description);
    QString productVersion() const;
    bool verifierMode() const;
    // The process types the document allows, in type order, translated; the
    // index counts among those only.
    QStringList processes() const;
    int selectedProcessId() const;
    int selectedProcessIdx() const;
    void setSelectedProcessIdx(int index);
    // The product's language and keyboard layout. Reading a choice the tables do
    // not know selects the default ("en_US", "us") in the document.
    QStringList locales() const;
    QString locale();
    void setLocale(const QString &languageName);
    QStringList keyboardLayouts() const;
    QString kbdLayout();
    void setKbdLayout(const QString &name);

    Q_INVOKABLE void load(const QUrl &imageUrl);
    Q_INVOKABLE void save();
    Q_INVOKABLE void saveAs(const QUrl &imageUrl);
    Q_INVOKABLE void importPreferences(const QUrl &url) { m_preferencesExchange.importPreferences(*m_session, url); }
    Q_INVOKABLE void exportPreferences(const QUrl &url) { m_preferencesExchange.exportPreferences(*m_session, url); }
    Q_INVOKABLE void importHybridDb(const QUrl &url) { m_hybridDatabaseExchange.importHybridDb(*m_session, url); }
    Q_INVOKABLE void exportHybridDb(const QUrl &url) { m_hybridDatabaseExchange.exportHybridDb(*m_session, url); }
    Q_INVOKABLE void importBootingParams(const QUrl &url)
    {
        m_bootParametersExchange.importBootingParams(*m_session, url);
    }
    Q_INVOKABLE void exportBootingParams(const QUrl &url)
    {
        m_bootParametersExchange.exportBootingParams(*m_session, url);
    }
    // Whole numbers typed as text: only the canonical decimal form of an
    // unsigned 64-bit value counts.
    Q_INVOKABLE bool isQuint64(const QString &text) const;
    Q_INVOKABLE qulonglong toQuint64(const QString &text) const;
    // After the erasure standard changed: the verification share becomes the
    // new standard's, with a warning when it differs from `oldVerification`.
    Q_INVOKABLE void resetErasureVerification(uint oldVerification);
    // A Workflow page that its navigation entry closes may not keep the save
    // blocked: it falls back to the console's default workflow.
    Q_INVOKABLE void resetWorkflowTabIfInvalid();

    Q_INVOKABLE void importWorkflow(const QUrl &url) { m_workflows.importWorkflow(*m_session, url); }
    Q_INVOKABLE void saveWorkflow(const QString &filepath, const QString &workflowName)
    {
        m_workflows.saveWorkflow(*m_session, filepath, workflowName);
    }
    Q_INVOKABLE void exportWorkflow(const QUrl &url) { m_workflows.exportWorkflow(*m_session, url); }
    Q_INVOKABLE void removeSelectedWorkflows() { m_workflows.removeSelectedWorkflows(*m_session); }

    // Generates a key pair into the chosen folder; an empty folder is a
    // cancelled choice.
    Q_INVOKABLE void generateReportSignatureKey(const QString &label, const QUrl &folder)
    {
        m_reportSignatureKeys.generateReportSignatureKey(*m_session, label, folder);
    }
    Q_INVOKABLE void uploadReportSignatureKey(const QUrl &url)
    {
        m_reportSignatureKeys.uploadReportSignatureKey(*m_session, url);
    }
    Q_INVOKABLE void exportReportSignatureKeys(const QUrl &folder)
    {
        m_reportSignatureKeys.exportReportSignatureKeys(*m_session, folder);
    }
    Q_INVOKABLE void exportReportSignatureKey(const QUrl &url)
    {
        m_reportSignatureKeys.exportReportSignatureKey(*m_session, url);
    }
    Q_INVOKABLE void removeReportSignatureKey() { m_reportSignatureKeys.removeReportSignatureKey(*m_session); }

    Q_INVOKABLE void uploadNetworkSecurityCertificate(const QUrl &url)
    {
        m_certificates.uploadNetworkSecurityCertificate(*m_session, url);
    }
    Q_INVOKABLE void exportNetworkSecurityCertificate(const QUrl &url)
    {
        m_certificates.exportNetworkSecurityCertificate(*m_session, url);
    }
    Q_INVOKABLE void removeNetworkSecurityCertificate() { m_certificates.removeNetworkSecurityCertificate(*m_session); }
    Q_INVOKABLE void uploadUserCertificate(const QUrl &url) { m_certificates.uploadUserCertificate(*m_session, url); }
    Q_INVOKABLE void exportUserCertificate(const QUrl &url) { m_certificates.exportUserCertificate(*m_session, url); }
    Q_INVOKABLE void removeUserCertificate() { m_certificates.removeUserCertificate(*m_session); }

public slots:
    // The translated lists follow the window's language.
    void localize();
    // Invalid custom fields block the save, except where the page that shows
    // them is closed: workflow processes of 3.8.0 up to 4.1.0.
    void updateCanSaveCustomFieldsState();
    void updateVerificationTabState();

signals:
    void imageLoaded();
    // After every load and preference import, once the models show the new
    // document.
    void documentAdopted();
    void pendingImageChanged(bool hasPendingImage);
    void imageUrlChanged(const QUrl &imageUrl);
    void modifiedChanged(bool modified);
    // After every save or save as, with whether the image file now holds
    // what the window shows.
    void saveFinished(bool saved);
    void adoptingDocumentChanged(bool adoptingDocument);
    void keyboardLayoutsChanged(const QStringList &layouts);
    void processesChanged(const QStringList &names);
    void reportSignatureKeyChanged(bool reportSignatureKey);
    void versionChanged();
    void descriptionChanged(const QString &description);
    void productVersionChanged(const QString &productVersion);
    void networkSecurityCertificateFileNameChanged(const QString &fileName);
    void userCertificateChanged(bool hasCertificate);
    void userCertificateFileNameChanged(const QString &fileName);
    void selectedProcessTypeIdChanged(int typeId);
    void selectedProcessTypeIdxChanged(int typeIdx);
    void localeChanged(const QString &locale);
    void kbdLayoutChanged(const QString &kbdLayout);
    void verifierModeChanged(bool verifierMode);
    void errorMessageRequested(const QString &message);
    void infoMessageRequested(const QString &message);
    void successMessageRequested(const QString &message);
    void warningMessageRequested(const QString &message);
    void busyMessageRequested(const QString &message, const QString &messageId);
    void busyMessageDismissed(const QString &messageId, bool immediate);
    void duplicateWorkflowPopupRequested(const QString &filepath, const QString &workflowName);

private:
    ImagePreferences &document() const;
    void onSaveFinished(bool saved);
    // The two roads by which a whole document enters the tool, a loaded image
    // and an imported preference file. Each keeps what it replaces alive until
    // `showAdopted` has bound every model to the new document.
    void adopt(std::unique_ptr<ImageSession> session);
    void adoptDocument(std::unique_ptr<ImagePreferences> document);
    void showAdopted(bool newImage);
    // Binds every model to the session's document, then lets QML read
    // everything again.
    void initModels();
    void bindBootingParams();
    void refreshModels();
    void refreshAll();
    void watchProcessType();
    void onProcessTypeChanged();
    void announceProcessType();
    // Before a save: custom fields without a title and repeated titles go.
    void removeInvalidItems();
    void announceSessionState();
    void announcePending();
    void announceCertificates();
    std::vector<int> allowedProcessTypes() const;

    Notifier m_notifier;
    PoolReads m_reads;
    bool m_adoptingDocument = false;
    bool m_pendingAnnounced = false;
    std::unique_ptr<ImageSession> m_session;
    ValidityManager m_validity;
    SectionModels m_models;
    BootingParamsModel m_bootingParams;
    PreferencesExchange m_preferencesExchange;
    HybridDatabaseExchange m_hybridDatabaseExchange;
    BootParametersExchange m_bootParametersExchange;
    WorkflowExchange m_workflows;
    ReportSignatureKeys m_reportSignatureKeys;
    CertificateExchange m_certificates;
    UnsavedChanges m_unsaved;
    // Declared last: destroyed first, it waits for a running task, which uses
    // the members above.
    ImageTasks m_tasks;
};

} // namespace orvik::image_configuration
