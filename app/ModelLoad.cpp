/*
 * Loads an image in two halves. load shows a busy message and starts loadImage on the global
 * thread pool, under the watcher. On the pool, openImage checks, in order, that the file is
 * readable, that it opens as an image, that its preferences are well formed and that their version
 * is supported. Each failure dismisses the busy message, reports an error and returns null. If all
 * checks pass, LoadedImage reads the rest. When the watcher finishes, finishLoad on the GUI thread
 * takes the result and adopts it. Thrown exceptions end as one generic failure message.
 */
#include "Model.h"

#include "IImage.h"
#include "ImagePreferences.h"
#include "LoadedImage.h"
#include "Notifications.h"
#include "SectionKey.h"

#include <QDebug>
#include <QFile>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace orvik::image_configuration {

namespace {

// The same id pairs each busy request with its dismissal.
const QString loadingMessageId = QStringLiteral("loading");
const QString minimumSupportedVersion = QStringLiteral("3.2.0");
// %1 receives the path and %2 the reason.
const char *const loadFailureFormat =
    QT_TRANSLATE_NOOP("Notifications", "Failed loading a valid Kelmora Skorvane image from %1 (%2)");

bool canOpenForReading(const QString &path)
{
    QFile file(path);
    // ExistingOnly makes a missing file fail the check.
    return file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly) && file.isReadable();
}

QString permissionFailure(const char *errorFormat, const QString &path)
{
    // Both arguments are filled at once, path into %1 and reason into %2.
    return notification(errorFormat).arg(path, notification(QT_TRANSLATE_NOOP("Notifications", "insufficient file permissions")));
}

QString loadFailure(const QString &path)
{
    return notification(QT_TRANSLATE_NOOP("Notifications", "Failed loading a valid Kelmora Skorvane image from %1")).arg(path);
}

} // namespace

void Model::load(const QUrl &imageUrl)
{
    emit busyMessageRequested(notification(QT_TRANSLATE_NOOP("Notifications", "Loading image...")), loadingMessageId);
    // The lambda captures this. The destructor's wait on the watcher keeps the object alive until
    // the task ends.
    m_loadTask = QtConcurrent::run(QThreadPool::globalInstance(),
                                   [this, imageUrl] { return loadImage(imageUrl, loadingMessageId); });
    m_watcher.setFuture(m_loadTask);
}

// Pool thread. Reads only the image file and fresh objects, never the
// controller's members, which the GUI thread keeps using meanwhile.
std::shared_ptr<LoadedImage> Model::loadImage(const QUrl &url, const QString &messageId)
{
    const QString path = url.toLocalFile();
    try {
        return openImage(path, messageId);
    } catch (const std::exception &error) {
        qDebug() << "Caught an exception:" << error.what();
    } catch (...) {
        qDebug() << "Caught an exception of unknown type";
    }
    // Only the exception path reaches here. Returning null means finishLoad adopts nothing.
    emit busyMessageDismissed(messageId, true);
    emit errorMessageRequested(loadFailure(path));
    return nullptr;
}

std::shared_ptr<LoadedImage> Model::openImage(const QString &path, const QString &messageId)
{
    // isFileReadable has already reported the error, so only the dismissal is left to do here.
    if (!isFileReadable(path, loadFailureFormat)) {
        emit busyMessageDismissed(messageId, true);
        return nullptr;
    }
    std::shared_ptr<IImage> image = createImage(path.toStdString(), {});
    if (!image) {
        emit busyMessageDismissed(messageId, true);
        // The file is probed again, so the message distinguishes an unreadable file from one that
        // opens but is not a valid image.
        emit errorMessageRequested(canOpenForReading(path) ? loadFailure(path)
                                                           : permissionFailure(loadFailureFormat, path));
        return nullptr;
    }
    auto document = std::make_unique<ImagePreferences>(image->sectionData(PREFERENCES), true, false);
    if (document->isMalformed()) {
        emit busyMessageDismissed(messageId, true);
        emit errorMessageRequested(loadFailure(path));
        return nullptr;
    }
    // isSupportedVersion reports its own message.
    if (!isSupportedVersion(*document)) {
        emit busyMessageDismissed(messageId, true);
        return nullptr;
    }
    // The LoadedImage constructor reads the remaining sections on this pool thread.
    return std::make_shared<LoadedImage>(path, std::move(image), std::move(document));
}

bool Model::isFileReadable(const QString &path, const char *errorFormat)
{
    if (canOpenForReading(path))
        return true;
    emit errorMessageRequested(permissionFailure(errorFormat, path));
    return false;
}

bool Model::isSupportedVersion(const ImagePreferences &document)
{
    // A header equal to the minimum version or newer is accepted.
    if (!document.header.lessThan(minimumSupportedVersion))
        return true;
    emit errorMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Kelmora Skorvane images prior to 6.10.0 are no longer supported")));
    return false;
}

// GUI thread, once the load task has ended.
void Model::finishLoad()
{
    // There is no result when the watcher finished a save task, or when this load was already
    // taken.
    if (m_loadTask.resultCount() == 0)
        return;
    const std::shared_ptr<LoadedImage> loaded = m_loadTask.result();
    // Clearing the task keeps a later save's finish from adopting the same load twice.
    m_loadTask = {};
    // A null result means the failure was already reported on the pool thread.
    if (!loaded)
        return;
    adopt(*loaded);
    emit imageLoaded();
    emit busyMessageDismissed(loadingMessageId, true);
    emit successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Successfully loaded a Kelmora Skorvane image from %1")).arg(loaded->path));
}

// The previous image's objects move into `loaded` and are freed with it, after
// every model has been bound to the new document.
void Model::adopt(LoadedImage &loaded)
{
    // Swapping, rather than moving, leaves the old image's objects in loaded.
    m_image.swap(loaded.image);
    m_document.swap(loaded.document);
    m_bootingParameters.swap(loaded.bootingParameters);
    m_bootConfigurationReadWhole = loaded.bootConfigurationReadWhole;
    std::swap(m_flexContainer, loaded.flexContainer);
    m_flexContainerLoaded = loaded.flexContainerLoaded;
    // The version is fixed at load time. The save compares against this copy, not against later
    // edits to the header.
    m_xmlVersion = m_document->header;
    m_hybridDatabase.swap(loaded.hybridDatabase);
    m_privateKey.swap(loaded.privateKey);
    m_keyStoredAsRead = loaded.keyStoredAsRead;
    m_networkCertificate.swap(loaded.networkCertificate);
    m_userCertificate.swap(loaded.userCertificate);
    // The models are rebound and refreshed before the remaining state is announced.
    initModels();
    announceAdoptedState();
}

void Model::announceAdoptedState()
{
    emit reportSignatureKeyChanged(hasReportSignatureKey());
    emit networkSecurityCertificateFileNameChanged(networkSecurityCertificateFileName());
    emit userCertificateChanged(hasUserCertificate());
    emit userCertificateFileNameChanged(userCertificateFileName());
    emit verifierModeChanged(verifierMode());
}

} // namespace orvik::image_configuration
