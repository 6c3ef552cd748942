/*
 * Maps picked files to FileBytes results, checks paths before an exchange reads or writes them,
 * and writes exports through FolderWrite. Every refusal is reported by emitting the Notifier's
 * errorMessageRequested with a format filled with the path or folder and a reason built here. A
 * picked export path is resolved to its folder and name first, then handed to FolderWrite as a
 * one-file write. FolderWrite and PickedFile statuses are turned into the reason texts the
 * messages carry.
 */
#include "FileExchange.h"

#include "ImagePreferences.h"
#include "LocalFile.h"
#include "Notifications.h"
#include "Notifier.h"
#include "PickedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstdlib>
#include <sys/stat.h>

namespace orvik::image_configuration {

FileBytes readFileBytes(const QString &path, std::uint64_t maxSize)
{
    // The path overload only opens a PickedFile and defers to the overload below, so both share
    // one mapping of statuses.
    PickedFile file(path);
    return readFileBytes(file, maxSize);
}

FileBytes readFileBytes(PickedFile &file, std::uint64_t maxSize)
{
    FileBytes result;
    std::vector<std::uint8_t> data = file.readAll(maxSize);
    result.size = file.readSize();
    switch (file.status()) {
    // The bytes are moved into the result only when the file stayed Open after the read, so any
    // other status leaves data empty and a partial read never reaches the caller.
    case PickedFile::Status::Open:
        result.status = FileBytes::Status::Read;
        result.data = std::move(data);
        break;
    case PickedFile::Status::TooLarge:
        result.status = FileBytes::Status::TooLarge;
        break;
    case PickedFile::Status::NotRegular:
        result.status = FileBytes::Status::NotRegular;
        break;
    // Every other PickedFile status falls here as Unreadable, so no failing status turns into an
    // empty success.
    default:
        result.status = FileBytes::Status::Unreadable;
        break;
    }
    return result;
}

namespace {

// The folder and name a picked path leads to. A link the user picked is
// followed here, all the way; what the resolved name holds when the file is
// put in place is checked again, without following anything.
struct PickedTarget
{
    QString folder;
    QString name;
    bool dangling = false;
};

PickedTarget pickedTarget(const ExportPath &target)
{
    QString path = target.path;
    const QByteArray local = QFile::encodeName(path);
    struct stat found
    {};
    // Only a path the user picked is examined, and lstat looks at the path itself. A name the tool
    // completed is taken as it stands, so a link there reaches FolderWrite, which refuses it as
    // Status::Link.
    if (target.picked && ::lstat(local.constData(), &found) == 0 && S_ISLNK(found.st_mode)) {
        // realpath follows every link in the chain and returns memory that must be freed with
        // std::free. A null result means the chain leads nowhere, so the target is marked dangling
        // with empty folder and name.
        char *resolved = ::realpath(local.constData(), nullptr);
        if (!resolved)
            return {QString(), QString(), true};
        path = QFile::decodeName(resolved);
        std::free(resolved);
    }
    // absolutePath becomes the folder FolderWrite opens, and fileName the single name added to it.
    const QFileInfo file(path);
    return {file.absolutePath(), file.fileName()};
}

const QString minimumSupportedVersion = QStringLiteral("3.2.0");

// A file is written to a temporary file beside the target and renamed over
// it, so the folder must take new files as well.
bool canWrite(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // For example, a missing file in a writable folder passes, while a directory at the path fails
    // because isFile is false.
    return folder.isDir() && folder.isWritable() && (!file.exists() || (file.isFile() && file.isWritable()));
}

} // namespace

bool isFileReadable(Notifier &notifier, const QString &path, const char *errorFormat)
{
    // The PickedFile is used only for its status. NotRegular gets its own reason, and every other
    // failing status is reported as a permission problem.
    const PickedFile::Status status = PickedFile(path).status();
    if (status == PickedFile::Status::Open)
        return true;
    const QString reason = status == PickedFile::Status::NotRegular ? notRegularFileReason() : permissionReason();
    emit notifier.errorMessageRequested(notification(errorFormat).arg(path, reason));
    return false;
}

bool isFileWritable(Notifier &notifier, const QString &path, const char *errorFormat)
{
    if (canWrite(path))
        return true;
    emit notifier.errorMessageRequested(notification(errorFormat).arg(path, permissionReason()));
    return false;
}

bool isSupportedVersion(Notifier &notifier, const ImagePreferences &document)
{
    // A header equal to the minimum passes; only an older one is refused.
    if (!document.header.lessThan(minimumSupportedVersion))
        return true;
    emit notifier.errorMessageRequested(notification(
        QT_TRANSLATE_NOOP("Notifications", "Kelmora Skorvane images prior to 6.10.0 are no longer supported")));
    return false;
}

bool writeIntoFolder(Notifier &notifier, FolderWrite &files, const QString &shownFolder, const char *failureFormat)
{
    const FolderWrite::Status status = files.write();
    if (status == FolderWrite::Status::Written)
        return true;
    // failedName is empty when the folder itself failed, so the reason text then names no file.
    emit notifier.errorMessageRequested(
        notification(failureFormat).arg(shownFolder, writeFailureReason(status, files.failedName())));
    return false;
}

bool writePickedFile(Notifier &notifier, const ExportPath &target, std::vector<std::uint8_t> bytes,
                     const char *failureFormat, FolderWrite::Readers readers)
{
    const PickedTarget picked = pickedTarget(target);
    if (picked.dangling) {
        emit notifier.errorMessageRequested(
            notification(failureFormat)
                .arg(target.path, notification(QT_TRANSLATE_NOOP("Notifications", "the link leads to no file"))));
        return false;
    }
    // Picked lets a file of another user at a name chosen in the dialog be replaced, while MadeUp
    // makes check refuse it.
    FolderWrite file(picked.folder, target.picked ? FolderWrite::Names::Picked : FolderWrite::Names::MadeUp);
    file.add(picked.name, std::move(bytes), readers);
    return writeIntoFolder(notifier, file, target.path, failureFormat);
}

QString writeFailureReason(FolderWrite::Status status, const QString &name)
{
    switch (status) {
    case FolderWrite::Status::NoFolder:
        return notification(QT_TRANSLATE_NOOP("Notifications", "the folder does not exist"));
    case FolderWrite::Status::Link:
        return notification(QT_TRANSLATE_NOOP("Notifications", "%1 is a symbolic link")).arg(name);
    case FolderWrite::Status::NotRegular:
        return notification(QT_TRANSLATE_NOOP("Notifications", "%1 is not a regular file")).arg(name);
    case FolderWrite::Status::OtherUsersFile:
        return notification(QT_TRANSLATE_NOOP("Notifications", "%1 belongs to another user")).arg(name);
    case FolderWrite::Status::Denied:
        return permissionReason();
    case FolderWrite::Status::NoSpace:
        return notification(QT_TRANSLATE_NOOP("Notifications", "there is not enough free space on the disk"));
    case FolderWrite::Status::Replaced:
        return notification(QT_TRANSLATE_NOOP("Notifications", "another program changed %1 during the export"))
            .arg(name);
    case FolderWrite::Status::Written:
    case FolderWrite::Status::Failed:
        break;
    }
    // Written and Failed share this generic text, as does any status the switch does not name.
    return notification(QT_TRANSLATE_NOOP("Notifications", "the file system refused the write"));
}

QString unreadableFileReason()
{
    return notification(QT_TRANSLATE_NOOP("Notifications", "the file cannot be read"));
}

QString notRegularFileReason()
{
    return notification(QT_TRANSLATE_NOOP("Notifications", "it is not a regular file"));
}

QString permissionReason()
{
    return notification(QT_TRANSLATE_NOOP("Notifications", "insufficient file permissions"));
}

QString fileReason(const FileBytes &file)
{
    // TooLarge and Unreadable both give the unreadable reason.
    return file.status == FileBytes::Status::NotRegular ? notRegularFileReason() : unreadableFileReason();
}

QString sectionMarkerReason()
{
    return notification(QT_TRANSLATE_NOOP("Notifications", "it contains a section marker of the image"));
}

std::optional<CertificateFile> readLocalFile(const QUrl &url, std::uint64_t maxSize)
{
    FileBytes file = readFileBytes(url.toLocalFile(), maxSize);
    // Any failed read, TooLarge included, yields nullopt without a message, so the caller must
    // report it. The name is the decoded last path component, converted by toStdString.
    if (!file)
        return std::nullopt;
    return CertificateFile(std::move(file.data), url.fileName(QUrl::FullyDecoded).toStdString());
}

} // namespace orvik::image_configuration
