/*
 * Runs the controller's basic lifecycle. It starts with an empty document and empty boot
 * parameters, and binds the three section models to parts of that document. Each start and finish
 * of the watched task raises or clears the pending flag. Each finish also hands any load result to
 * finishLoad, which swaps in a new document. initModels then rebinds the models to that document,
 * re-emits every property, and calls watchProcessType again.
 */
#include "Model.h"

#include "BootingParameters.h"
#include "IImage.h"
#include "ImagePreferences.h"
#include "LoadedImage.h"

namespace orvik::image_configuration {

Model::Model(QObject *parent)
    : QObject(parent)
    , m_document(std::make_unique<ImagePreferences>())
    , m_bootingParameters(std::make_unique<BootingParameters>(std::vector<unsigned char>(), std::vector<unsigned char>()))
    , m_versionModel(&m_document->header)
    , m_layouts(&m_document->keyboardLayouts)
    , m_locales(&m_document->locales)
{
    connect(&m_watcher, &QFutureWatcher<void>::started, this, &Model::onTaskStarted);
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &Model::onTaskFinished);
    connect(&m_versionModel, &preferences::XmlVersionModel::versionChanged, this, &Model::versionChanged);
    watchProcessType();
}

// A running task works on this object; it never waits for the GUI thread, so
// waiting for it here cannot deadlock.
Model::~Model()
{
    // Waiting here keeps a running load or save from using a destroyed object.
    m_watcher.waitForFinished();
}

QString Model::toolVersionText()
{
    return QStringLiteral("3.10.0");
}

QString Model::networkSecurityCertificateFileName() const
{
    return m_networkCertificate ? m_networkCertificate->fileName : QString();
}

bool Model::hasUserCertificate() const
{
    return m_userCertificate && !m_userCertificate->data.empty();
}

QString Model::userCertificateFileName() const
{
    return m_userCertificate ? m_userCertificate->fileName : QString();
}

void Model::onTaskStarted()
{
    // This guard makes pendingImageChanged fire only on a real change.
    if (m_pending)
        return;
    m_pending = true;
    emit pendingImageChanged(true);
}

// A load hands its result over here, so the image counts as pending until the
// models show the new document.
void Model::onTaskFinished()
{
    // The result is adopted before pending clears, so the interface never shows a finished state
    // with the old document.
    finishLoad();
    if (!m_pending)
        return;
    m_pending = false;
    emit pendingImageChanged(false);
}

void Model::bindModels()
{
    // Binding must come before refreshModels, whose signals read the newly bound document.
    m_versionModel.bind(&m_document->header);
    m_layouts.bind(&m_document->keyboardLayouts);
    m_locales.bind(&m_document->locales);
}

void Model::refreshModels()
{
    emit descriptionChanged(description());
    emit productVersionChanged(productVersion());
    announceProcessType();
    emit localeChanged(locale());
    emit kbdLayoutChanged(kbdLayout());
    m_versionModel.notifyAll();
    m_layouts.notifyAll();
    m_locales.notifyAll();
}

void Model::initModels()
{
    bindModels();
    refreshModels();
    // This repeats the constructor's call, now against the new document.
    watchProcessType();
}

} // namespace orvik::image_configuration
