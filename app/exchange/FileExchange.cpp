#include "FileExchange.h"

#include "ImagePreferences.h"
#include "Notifications.h"
#include "Notifier.h"
#include "PickedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QUrl>

namespace orvik::image_configuration {

FileBytes readFileBytes(const QString &path, std::uint64_t maxSize)
{
    PickedFile file(path);
    return readFileBytes(file, maxSize);
}

FileBytes readFileBytes(PickedFile &file, std::uint64_t maxSize)
{
    FileBytes result;
    std::vector<std::uint8_t> data = file.readAll(maxSize);
    result.size = file.readSize();
    switch (file.status()) {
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
    default:
        result.status = FileBytes::Status::Unreadable;
        break;
    }
    return result;
}

namespace {

bool saveFileBytes(const QString &path, const std::vector<std::uint8_t> &bytes,
                   std::optional<QFileDevice::Permissions> permissions)
{
    const QStorageInfo volume(QFileInfo(path).absolutePath());
    if (!volume.isValid() || volume.bytesAvailable() < static_cast<qint64>(bytes.size()))
        return false;
    QSaveFile file(path);
    // Unbuffered, so that every failed write is seen before the commit: the
    // commit does not check the final flush of a buffer, and would put a
    // short file in place of the previous one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || (permissions && !file.setPermissions(*permissions)))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (size > 0 && file.write(reinterpret_cast<const char *>(bytes.data()), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

const QString minimumSupportedVersion = QStringLiteral("3.2.0");

// A file is written to a temporary file beside the target and renamed over
// it, so the folder must take new files as well.
bool canWrite(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && folder.isWritable() && (!file.exists() || (file.isFile() && file.isWritable()));
}

} // namespace

bool isFileReadable(Notifier &notifier, const QString &path, const char *errorFormat)
{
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
    if (!document.header.lessThan(minimumSupportedVersion))
        return true;
    emit notifier.errorMessageRequested(notification(
        QT_TRANSLATE_NOOP("Notifications", "Kelmora Skorvane images prior to 6.10.0 are no longer supported")));
    return false;
}

bool writeFileBytes(const QString &path, const std::vector<std::uint8_t> &bytes)
{
    return saveFileBytes(path, bytes, std::nullopt);
}

bool writeFileBytes(const QString &path, const std::vector<std::uint8_t> &bytes, QFileDevice::Permissions permissions)
{
    return saveFileBytes(path, bytes, permissions);
}

void reportExport(Notifier &notifier, bool written, const QString &success, const QString &failure)
{
    if (written)
        emit notifier.successMessageRequested(success);
    else
        emit notifier.errorMessageRequested(failure);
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
    return file.status == FileBytes::Status::NotRegular ? notRegularFileReason() : unreadableFileReason();
}

QString sectionMarkerReason()
{
    return notification(QT_TRANSLATE_NOOP("Notifications", "it contains a section marker of the image"));
}

std::optional<CertificateFile> readLocalFile(const QUrl &url, std::uint64_t maxSize)
{
    FileBytes file = readFileBytes(url.toLocalFile(), maxSize);
    if (!file)
        return std::nullopt;
    return CertificateFile(std::move(file.data), url.fileName(QUrl::FullyDecoded).toStdString());
}

} // namespace orvik::image_configuration
