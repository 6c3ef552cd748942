#include "FileExchange.h"

#include "Notifications.h"
#include "Notifier.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QUrl>

namespace orvik::image_configuration {

FileBytes readFileBytes(const QString &path, std::uint64_t maxSize)
{
    FileBytes result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || QFileInfo(path).isDir())
        return result;
    const qint64 size = file.size();
    if (size < 0)
        return result;
    result.size = static_cast<std::uint64_t>(size);
    if (result.size > maxSize) {
        result.status = FileBytes::Status::TooLarge;
        return result;
    }
    // Read to the end rather than trusting the size: a file that changes under
    // us is read as it is now, still within the limit.
    std::vector<std::uint8_t> data;
    data.reserve(static_cast<std::size_t>(size));
    char chunk[64 * 1024];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0)
            return result;
        if (got == 0)
            break;
        if (data.size() + static_cast<std::uint64_t>(got) > maxSize) {
            result.status = FileBytes::Status::TooLarge;
            return result;
        }
        data.insert(data.end(), chunk, chunk + got);
    }
    result.status = FileBytes::Status::Read;
    result.data = std::move(data);
    return result;
}

bool writeFileBytes(const QString &path, const std::vector<std::uint8_t> &bytes)
{
    const QStorageInfo volume(QFileInfo(path).absolutePath());
    if (!volume.isValid() || volume.bytesAvailable() < static_cast<qint64>(bytes.size()))
        return false;
    QSaveFile file(path);
    // Unbuffered, so that every failed write is seen before the commit: the
    // commit does not check the final flush of a buffer, and would put a
    // short file in place of the previous one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (size > 0 && file.write(reinterpret_cast<const char *>(bytes.data()), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
