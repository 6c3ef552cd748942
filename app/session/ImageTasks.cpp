/*
 * Runs image loads and saves as tasks on the global thread pool under one QFutureWatcher, whose
 * started and finished signals drive the pending flag and the end-of-save report. A load checks
 * the file, parses and version-checks the preferences document and builds a fresh ImageSession on
 * the pool thread, leaving it in m_loaded; onFinished then hands it to the adopt callback on the
 * GUI thread before pending is cleared. A save runs prepareSave on the GUI thread, then on the
 * pool thread writes the flex container, the other sections and the file, recording success in
 * m_saved for onFinished to report through saveFinished. Failures become user notifications, while
 * exception texts go to the debug log.
 */
#include "ImageTasks.h"

#include "BootingParameters.h"
#include "CertificateExchange.h"
#include "FileExchange.h"
#include "FlexContainerException.h"
#include "IImage.h"
#include "ImageException.h"
#include "ImagePreferences.h"
#include "ImageSession.h"
#include "LocalFile.h"
#include "Model.h"
#include "Notifications.h"
#include "Notifier.h"
#include "PickedFile.h"
#include "SectionContent.h"
#include "SectionKey.h"

#include <QDebug>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <iostream>

namespace orvik::image_configuration {

namespace {

// Pairs the busy message raised by load with its dismissal; every way a load ends dismisses the
// message under this id.
const QString loadingMessageId = QStringLiteral("loading");
const QString imageSuffix = QStringLiteral(".iso");
// Header versions gating writeSections: below this one no report-signing key section is written,
// and below the next one no network-certificate section.
const QString reportSigningKeyVersion = QStringLiteral("3.4.0");
const QString networkCertificateVersion = QStringLiteral("3.5.0");
// The image section holds the container without its own start and end markers.
constexpr std::size_t flexContainerMarkerLength = 64;

// Takes the path and a reason; used for the readability check and for the permission case in
// openSession.
const char *const loadFailureFormat =
    QT_TRANSLATE_NOOP("Notifications", "Failed loading a valid Kelmora Skorvane image from %1 (%2)");
// Handed to isFileWritable by both save and saveAs.
const char *const saveFailureFormat =
    QT_TRANSLATE_NOOP("Notifications", "Failed to save Kelmora Skorvane image to %1 (%2)");

// Opened without blocking and checked before anything is read: a FIFO picked
// as a file would otherwise wait for a writer for ever.
bool canOpenForReading(const QString &path)
{
    // A false result makes openSession name missing permission as the reason instead of reporting
    // invalid content.
    return PickedFile(path).status() == PickedFile::Status::Open;
}

QString loadFailure(const QString &path)
{
    // The message without a reason, for a file that opened but did not hold a valid image or
    // accepted document, and for exceptions during the load.
    return notification(QT_TRANSLATE_NOOP("Notifications", "Failed loading a valid Kelmora Skorvane image from %1"))
        .arg(path);
}

std::string imagePathUtf8(const ImageSession &session)
{
    // Taken from the image object rather than from the session's stored path.
    return session.image()->path().u8string();
}

} // namespace

ImageTasks::ImageTasks(Notifier &notifier, Adopt adopt, std::function<void()> prepareSave)
    : m_notifier(notifier), m_adopt(std::move(adopt)), m_prepareSave(std::move(prepareSave))
{
    // Every task, load or save, goes through this single watcher, so these two slots bracket all
    // of them.
    connect(&m_watcher, &QFutureWatcher<void>::started, this, &ImageTasks::onStarted);
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &ImageTasks::onFinished);
}

ImageTasks::~ImageTasks()
{
    // The task's lambda captures this and, for a save, the session, so destruction has to wait
    // until it returns.
    m_watcher.waitForFinished();
}

void ImageTasks::onStarted()
{
    // Guarded so that pendingChanged(true) is emitted once per stretch of pending work.
    if (m_pending)
        return;
    m_pending = true;
    emit pendingChanged(true);
}

// A load hands its result over here, so the image counts as pending until the
// models show the new document.
void ImageTasks::onFinished()
{
    // Runs before pending is cleared so the adopted session is in place first; after a save
    // m_loaded is empty and finishLoad returns at once.
    finishLoad();
    if (m_pending) {
        m_pending = false;
        emit pendingChanged(false);
    }
    if (m_saving) {
        // Reset before emitting, so a slot that starts another save from saveFinished does not
        // have its flag cleared afterwards.
        m_saving = false;
        emit saveFinished(m_saved);
    }
}

void ImageTasks::load(const QUrl &imageUrl)
{
    // Dismissed by whichever path ends the load: a refusal in openSession, the exception handler
    // in loadSession, or finishLoad.
    emit m_notifier.busyMessageRequested(notification(QT_TRANSLATE_NOOP("Notifications", "Loading image...")),
                                         loadingMessageId);
    const QString path = imageUrl.toLocalFile();
    // The task only writes m_loaded; the GUI thread takes it in finishLoad after finished has
    // fired.
    m_watcher.setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(), [this, path] { m_loaded = loadSession(path); }));
}

// Pool thread. Reads only the image file into fresh objects, never the
// controller's session, which the GUI thread keeps showing meanwhile.
std::unique_ptr<ImageSession> ImageTasks::loadSession(const QString &path)
{
    try {
        return openSession(path);
    } catch (const std::exception &error) {
        qDebug() << "Caught an exception:" << error.what();
    } catch (...) {
        qDebug() << "Caught an exception of unknown type";
    }
    // Reached only after an exception; the refusals inside openSession have already dismissed the
    // busy message and reported.
    emit m_notifier.busyMessageDismissed(loadingMessageId, true);
    emit m_notifier.errorMessageRequested(loadFailure(path));
    return nullptr;
}

std::unique_ptr<ImageSession> ImageTasks::openSession(const QString &path)
{
    // isFileReadable gets the notifier and the format for its own report, so only the busy message
    // is dismissed here.
    if (!isFileReadable(m_notifier, path, loadFailureFormat)) {
        emit m_notifier.busyMessageDismissed(loadingMessageId, true);
        return nullptr;
    }
    std::shared_ptr<IImage> image = createImage(path.toStdString(), {});
    if (!image) {
        emit m_notifier.busyMessageDismissed(loadingMessageId, true);
        // createImage gives no reason, so the path is probed again to tell unreadable files from
        // invalid content.
        emit m_notifier.errorMessageRequested(canOpenForReading(path)
                                                  ? loadFailure(path)
                                                  : notification(loadFailureFormat).arg(path, permissionReason()));
        return nullptr;
    }
    auto document = std::make_unique<ImagePreferences>(image->sectionData(PREFERENCES), true, false);
    // A malformed document refuses the image before any other part of it is read.
    if (document->isMalformed()) {
        emit m_notifier.busyMessageDismissed(loadingMessageId, true);
        emit m_notifier.errorMessageRequested(loadFailure(path));
        return nullptr;
    }
    // isSupportedVersion reports through the notifier itself.
    if (!isSupportedVersion(m_notifier, *document)) {
        emit m_notifier.busyMessageDismissed(loadingMessageId, true);
        return nullptr;
    }
    // Only an accepted document gets this far; the session constructor then reads the rest of the
    // image.
    return std::make_unique<ImageSession>(path, std::move(image), std::move(document));
}

// GUI thread, once the load task has ended.
void ImageTasks::finishLoad()
{
    // Moved out so a later finish never meets an old result; null means the load failed or the
    // finished signal ended a save.
    std::unique_ptr<ImageSession> loaded = std::move(m_loaded);
    if (!loaded)
        return;
    // Copied before the move, since loaded is empty once adopt has taken it.
    const QString path = loaded->path();
    m_adopt(std::move(loaded));
    // Dismissed only after adopt has returned, so the busy message covers the switch to the new
    // session.
    emit m_notifier.busyMessageDismissed(loadingMessageId, true);
    emit m_notifier.successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Successfully loaded a Kelmora Skorvane image from %1"))
            .arg(path));
}

void ImageTasks::save(ImageSession &session)
{
    // No task starts here, so saveFinished(false) is emitted directly with no pendingChanged
    // around it.
    if (!session.hasImage()
        || !isFileWritable(m_notifier, QString::fromStdString(imagePathUtf8(session)), saveFailureFormat)) {
        emit saveFinished(false);
        return;
    }
    // No target path means the image writes back to its own file.
    startSave(session, std::nullopt);
}

void ImageTasks::saveAs(ImageSession &session, const QUrl &imageUrl)
{
    const QString path = session.hasImage() ? localFileWithSuffix(imageUrl, imageSuffix) : QString();
    if (!session.hasImage() || !isFileWritable(m_notifier, path, saveFailureFormat)) {
        emit saveFinished(false);
        return;
    }
    startSave(session, path.toStdString());
}

void ImageTasks::startSave(ImageSession &session, const std::optional<std::string> &path)
{
    // Runs on the GUI thread before the task exists, so whatever it writes into the session is in
    // place when the pool thread reads it.
    m_prepareSave();
    m_saving = true;
    // Cleared so that a refused save never reports the previous save's success.
    m_saved = false;
    emit m_notifier.infoMessageRequested(notification(QT_TRANSLATE_NOOP("Notifications", "Saving image...")));
    // The session is captured by reference and must outlive the task; the path is copied into the
    // lambda.
    m_watcher.setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(), [this, &session, path] { saveSession(session, path); }));
}

// Pool thread; the user interface stays disabled meanwhile, so nothing else
// touches the session.
void ImageTasks::saveSession(ImageSession &session, const std::optional<std::string> &path)
{
    try {
        // A container failure has already been reported, and returning here leaves every section
        // and the file unwritten and m_saved false.
        if (!saveFlexContainer(session))
            return;
        writeSections(session);
        if (path)
            session.image()->saveAs(*path);
        else
            session.image()->save();
        // Set only after the file write returned without throwing.
        m_saved = true;
        emit m_notifier.successMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "The image has been successfully saved as %1"))
                .arg(QString::fromStdString(imagePathUtf8(session))));
    } catch (const ImageException &error) {
        // Only ImageException carries a cause, which becomes the message's second line; other
        // exceptions get the first line alone.
        reportSaveFailure(error.what(), saveRefusalReason(error.cause()));
    } catch (const std::exception &error) {
        reportSaveFailure(error.what());
    } catch (...) {
        reportSaveFailure("an exception of unknown type");
    }
}

// What the user can act on, in the user's words; the exception's own text
// goes to the log.
QString ImageTasks::saveRefusalReason(ImageException::Cause cause)
{
    switch (cause) {
    case ImageException::Cause::NoSpace:
        return notification(QT_TRANSLATE_NOOP("Notifications", "There is not enough free space on the disk."));
    case ImageException::Cause::FileTooLarge:
        return notification(QT_TRANSLATE_NOOP("Notifications", "The file is too large for this file system."));
    case ImageException::Cause::DataHoldMarker:
        return notification(
            QT_TRANSLATE_NOOP("Notifications", "A text holds a marker that the image reserves for its own use."));
    case ImageException::Cause::DataTooLarge:
        return notification(QT_TRANSLATE_NOOP("Notifications", "A text is too long for its place in the image."));
    case ImageException::Cause::ChangedOnDisk:
        return notification(
            QT_TRANSLATE_NOOP("Notifications", "The image file was changed by another program after it was loaded."));
    case ImageException::Cause::FileGone:
        return notification(QT_TRANSLATE_NOOP(
            "Notifications",
            "The image file is no longer there: another program deleted or moved it after it was loaded."));
    case ImageException::Cause::NotReplaceable:
        return notification(QT_TRANSLATE_NOOP("Notifications",
                                              "The file lies in a shared folder where only its owner may replace it."));
    case ImageException::Cause::LinkToNoFile:
        return notification(
            QT_TRANSLATE_NOOP("Notifications", "The chosen file is a symbolic link to a file that does not exist."));
    case ImageException::Cause::Other:
        // Other yields an empty reason, so reportSaveFailure shows the single line.
        break;
    }
    return QString();
}

void ImageTasks::reportSaveFailure(const char *logText, const QString &reason)
{
    qDebug() << "Caught an exception:" << logText;
    const QString failure = notification(QT_TRANSLATE_NOOP("Notifications", "Failed saving the image!"));
    // For NoSpace the user sees "Failed saving the image!" and, on a second line, the text about
    // disk space.
    emit m_notifier.errorMessageRequested(reason.isEmpty() ? failure : failure + QLatin1Char('\n') + reason);
}

// Only a container read whole from an image of 4.5.0 or later is written back;
// any other image keeps its container section as it is.
bool ImageTasks::saveFlexContainer(ImageSession &session)
{
    // Nothing to write back; the save goes on with the other sections.
    if (!session.flexContainerLoaded())
        return true;
    try {
        // The session's user certificate goes into the container before it is serialised, so the
        // block written carries it.
        CertificateExchange::storeUserCertificate(session);
        const std::vector<unsigned char> block = session.flexContainer().save();
        // The serialised block starts and ends with a marker of flexContainerMarkerLength bytes,
        // which the section does not hold: a 1000-byte block writes its middle 872 bytes.
        session.image()->setSectionData(FLEXIBLE_CONTAINER,
                                        std::vector<unsigned char>(block.begin() + flexContainerMarkerLength,
                                                                   block.end() - flexContainerMarkerLength),
                                        false);
    } catch (const flexible_container::FlexContainerFullException &error) {
        // The container's own text goes to standard error; the user is told about the size limit.
        std::cerr << error.what() << "\n";
        emit m_notifier.errorMessageRequested(notification(QT_TRANSLATE_NOOP(
            "Notifications", "Failed saving the image! Imported data have exceeded the maximum size limit.")));
        return false;
    } catch (const ImageException &error) {
        reportSaveFailure(error.what(), saveRefusalReason(error.cause()));
        return false;
    } catch (const std::exception &error) {
        // Not a matter of size: the log gets the container's own reason.
        reportSaveFailure(error.what());
        return false;
    }
    return true;
}

// A section the image lacks is no failure while there is nothing to put into
// it; only content for it fails the save.
void ImageTasks::writeSections(ImageSession &session)
{
    IImage &image = *session.image();
    const auto writeContent = [&image](int key, const std::vector<unsigned char> &content) {
        // The flag is true only for empty content, so a section the image lacks fails the save
        // only when there is something to put into it.
        image.setSectionData(key, content, content.empty());
    };
    // The preferences section is written on every save, stamped with the tool's version text.
    image.setSectionData(PREFERENCES, session.document().toXml(Model::toolVersionText()), false);
    // Both UEFI and TORITO get the same UEFI serialisation.
    if (session.bootConfigurationReadWhole()) {
        image.setSectionData(BOOTING_PARAMETERS, session.bootingParameters().serializeLegacyBoot(), true);
        const std::vector<unsigned char> uefi = session.bootingParameters().serializeUefi();
        image.setSectionData(UEFI, uefi, true);
        image.setSectionData(TORITO, uefi, true);
    }
    // An empty list needs no section; a found one still gets its frame.
    image.setSectionData(HYBRID_DATABASE,
                         framedHybridDatabase(session.hybridDatabase(), image.sectionSize(HYBRID_DATABASE)),
                         session.hybridDatabase().empty());
    // Example: a document header of 3.4.1 is not below 3.4.0, so the key is written, but it is
    // below 3.5.0, so the network certificate is skipped.
    if (session.xmlVersion().lessThan(reportSigningKeyVersion))
        return;
    writeContent(REPORT_SIGNING_KEY, session.reportSigningKeyBytes());
    if (session.xmlVersion().lessThan(networkCertificateVersion))
        return;
    writeContent(NETWORK_CERTIFICATE, session.networkCertificateBytes());
}

} // namespace orvik::image_configuration
