// The controller's life with an image: construction and wiring, load, save,
// adopting a loaded image or imported document, binding and refreshing the
// models, and the image's certificates and key as QML sees them. What the open
// document says of itself (description, product, process type, language,
// keyboard layout) is in ModelDocumentProperties.cpp.
#include "Model.h"

#include "BootSectionRoom.h"
#include "IImage.h"
#include "ImagePreferences.h"
#include "ImageSession.h"

namespace orvik::image_configuration {

// Members are built in declaration order, so m_session already exists when m_models and
// m_bootingParams take references into its document. The lambdas capture this and read the session
// only when called, so they follow a later swap in adopt.
Model::Model(QObject *parent)
    : QObject(parent)
    , m_session(std::make_unique<ImageSession>())
    , m_models(m_session->document())
    , m_bootingParams(&m_session->bootingParameters(), &m_session->document().memtest)
    , m_preferencesExchange(m_notifier, m_reads,
                            [this](std::unique_ptr<ImagePreferences> document) { adoptDocument(std::move(document)); })
    , m_hybridDatabaseExchange(m_notifier)
    , m_bootParametersExchange(m_notifier,
                               [this] {
                                   // An imported boot configuration replaces the session's one:
                                   // the model is re-bound to it first, then QML re-reads every
                                   // property.
                                   bindBootingParams();
                                   m_bootingParams.notifyAll();
                               })
    , m_workflows(
          m_notifier, m_reads, m_models.workflow,
          [this](const QString &filepath, const QString &workflowName) {
              emit duplicateWorkflowPopupRequested(filepath, workflowName);
          },
          [this]() -> ImageSession & { return *m_session; })
    , m_reportSignatureKeys(m_notifier, *m_models.report.customSignature(),
                            [this] { emit reportSignatureKeyChanged(hasReportSignatureKey()); })
    , m_certificates(m_notifier, [this] { announceCertificates(); })
    , m_unsaved([this]() -> ImageSession & { return *m_session; }, [this] { return !m_tasks.pending(); })
    , m_tasks(
          m_notifier, [this](std::unique_ptr<ImageSession> session) { adopt(std::move(session)); },
          [this] { removeInvalidItems(); })
{
    // The exchanges and tasks report only through the shared notifier; these lines relay each kind
    // of message to QML unchanged.
    connect(&m_notifier, &Notifier::errorMessageRequested, this, &Model::errorMessageRequested);
    connect(&m_notifier, &Notifier::infoMessageRequested, this, &Model::infoMessageRequested);
    connect(&m_notifier, &Notifier::successMessageRequested, this, &Model::successMessageRequested);
    connect(&m_notifier, &Notifier::warningMessageRequested, this, &Model::warningMessageRequested);
    connect(&m_notifier, &Notifier::busyMessageRequested, this, &Model::busyMessageRequested);
    connect(&m_notifier, &Notifier::busyMessageDismissed, this, &Model::busyMessageDismissed);
    // Both sources of waiting feed one slot, which emits only when their combined state flips.
    connect(&m_tasks, &ImageTasks::pendingChanged, this, &Model::announcePending);
    connect(&m_reads, &PoolReads::runningChanged, this, &Model::announcePending);
    connect(&m_models.version, &preferences::XmlVersionModel::versionChanged, this, &Model::versionChanged);
    connect(&m_models.customFields, &preferences::CustomFieldsModel::invalidFieldsFlagChanged, this,
            &Model::updateCanSaveCustomFieldsState);
    connect(&m_models.skipSectorsSource, &preferences::SkipSectorsModel::hasInvalidFieldsChanged, this,
            &Model::updateVerificationTabState);
    // The proxy re-emits the source model's flag, so QML bound to skipSectors learns of invalid
    // rows too.
    connect(&m_models.skipSectorsSource, &preferences::SkipSectorsModel::hasInvalidFieldsChanged, &m_models.skipSectors,
            &preferences::SkipSectorsSortFilterProxyModel::hasInvalidFieldsChanged);
    connect(&m_tasks, &ImageTasks::saveFinished, this, &Model::onSaveFinished);
    connect(&m_unsaved, &UnsavedChanges::modifiedChanged, this, [this] { emit modifiedChanged(modified()); });
    watchProcessType();
    m_unsaved.watch(this);
    m_unsaved.watch(&m_bootingParams);
}

Model::~Model() = default;

QString Model::toolVersionText()
{
    return QStringLiteral("3.10.0");
}

ImagePreferences &Model::document() const
{
    return m_session->document();
}

bool Model::hasImage() const
{
    return m_session->hasImage();
}

bool Model::hasReportSignatureKey() const
{
    return !m_session->privateKey().empty();
}

QString Model::networkSecurityCertificateFileName() const
{
    const auto &certificate = m_session->networkCertificate();
    return certificate ? certificate->fileName : QString();
}

bool Model::hasUserCertificate() const
{
    const auto &certificate = m_session->userCertificate();
    // A certificate entry with empty data counts as absent here, although its file name is still
    // reported.
    return certificate && !certificate->data.empty();
}

QString Model::userCertificateFileName() const
{
    const auto &certificate = m_session->userCertificate();
    return certificate ? certificate->fileName : QString();
}

QUrl Model::imageUrl() const
{
    // The path goes through UTF-8 so that a path with non-ASCII characters keeps its characters in
    // the URL.
    return hasImage() ? QUrl::fromLocalFile(QString::fromStdString(m_session->image()->path().u8string())) : QUrl();
}

void Model::onSaveFinished(bool saved)
{
    // Only a successful save clears the unsaved state; the URL and the result are announced either
    // way.
    if (saved)
        m_unsaved.markSaved();
    emit imageUrlChanged(imageUrl());
    emit saveFinished(saved);
}

void Model::load(const QUrl &imageUrl)
{
    m_tasks.load(imageUrl);
}

void Model::save()
{
    m_tasks.save(*m_session);
}

void Model::saveAs(const QUrl &imageUrl)
{
    m_tasks.saveAs(*m_session, imageUrl);
}

// The previous session is freed only after every model points at the new
// document, so no model ever reads a freed section.
void Model::adopt(std::unique_ptr<ImageSession> session)
{
    // After the swap, the local holds the old session, which is destroyed at return, after
    // showAdopted.
    m_session.swap(session);
    m_reads.forget();
    m_workflows.sessionReplaced();
    showAdopted(true);
    // Marked saved before modifiedChanged, so a freshly loaded image reads as unmodified.
    m_unsaved.markSaved();
    emit imageUrlChanged(imageUrl());
    emit modifiedChanged(modified());
}

// As a load: list models copy their retired rows from the previous document,
// which must therefore outlive the rebind.
void Model::adoptDocument(std::unique_ptr<ImagePreferences> document)
{
    // The named local keeps the previous document until return. Unlike adopt, markSaved is not
    // called here.
    const std::unique_ptr<ImagePreferences> previous = m_session->replaceDocument(std::move(document));
    showAdopted(false);
}

void Model::showAdopted(bool newImage)
{
    // The flag stays true across the rebind and every announcement, so QML handlers fired
    // meanwhile can tell document changes from user edits; documentAdopted comes only after it
    // drops.
    m_adoptingDocument = true;
    emit adoptingDocumentChanged(true);
    initModels();
    if (newImage)
        emit imageLoaded();
    announceSessionState();
    m_adoptingDocument = false;
    emit adoptingDocumentChanged(false);
    emit documentAdopted();
}

void Model::initModels()
{
    // Order matters: every model is bound before refreshAll, and the tab states are computed last
    // because they read the freshly bound models.
    m_models.bind(document());
    m_models.customFields.setShowInEditorOnly(selectedProcessId() == image_preferences::PRT_WORKFLOW);
    bindBootingParams();
    m_workflows.readWorkflowList(*m_session);
    refreshAll();
    watchProcessType();
    updateCanSaveCustomFieldsState();
    updateVerificationTabState();
}

// Skipped sectors are edited on the Verification page, which only the
// verification product shows: elsewhere they cannot be fixed, so they must
// not keep the image from being saved.
void Model::updateVerificationTabState()
{
    // For example, an invalid skipped-sector row with verifierMode false leaves the tab valid.
    m_validity.setVerificationTabInvalid(m_models.skipSectorsSource.hasInvalidFields() && verifierMode());
}

void Model::updateCanSaveCustomFieldsState()
{
    const auto &version = document().header;
    // The range is half-open: a workflow document of 3.9.0 closes the page, so invalid fields
    // never block the save, while one of 4.1.0 keeps the page and the block.
    const bool pageClosed = selectedProcessId() == image_preferences::PRT_WORKFLOW
                            && version.greaterThanOrEqual(QStringLiteral("3.8.0"))
                            && version.lessThan(QStringLiteral("4.1.0"));
    m_validity.setCustomFieldTabInvalid(m_models.customFields.hasInvalidFields() && !pageClosed);
}

void Model::removeInvalidItems()
{
    m_models.customFields.removeInvalidItems();
}

void Model::bindBootingParams()
{
    // Editable when the boot configuration was read whole, or when no image is open, since then
    // there is nothing a rebuild could lose.
    m_bootingParams.bind(&m_session->bootingParameters(), &document().memtest, bootSectionRoom(m_session->image()),
                         m_session->bootConfigurationReadWhole() || !m_session->hasImage());
}

void Model::refreshModels()
{
    emit descriptionChanged(description());
    emit productVersionChanged(productVersion());
    announceProcessType();
    emit localeChanged(locale());
    emit kbdLayoutChanged(kbdLayout());
    m_models.notifyAll();
}

void Model::refreshAll()
{
    refreshModels();
    // Adds the boot model, which lives outside SectionModels, to what refreshModels announces.
    m_bootingParams.notifyAll();
}

void Model::announceSessionState()
{
    emit reportSignatureKeyChanged(hasReportSignatureKey());
    announceCertificates();
    emit verifierModeChanged(verifierMode());
}

void Model::announcePending()
{
    // When a task ends just as a read starts, both signals arrive but the combined state stays
    // true, so nothing is emitted.
    if (hasPendingImage() == m_pendingAnnounced)
        return;
    m_pendingAnnounced = hasPendingImage();
    emit pendingImageChanged(m_pendingAnnounced);
}

void Model::announceCertificates()
{
    emit networkSecurityCertificateFileNameChanged(networkSecurityCertificateFileName());
    emit userCertificateChanged(hasUserCertificate());
    emit userCertificateFileNameChanged(userCertificateFileName());
}

} // namespace orvik::image_configuration
