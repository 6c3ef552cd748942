#include "PickedFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvik::image_configuration {

namespace {

constexpr int pickedFileFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

PickedFile::Status openFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return PickedFile::Status::Missing;
    case EACCES:
    case EPERM:
        return PickedFile::Status::Denied;
    case ELOOP:
        return PickedFile::Status::Link;
    case ENXIO: // a socket, or a device without its driver
    case ENODEV:
    case EISDIR:
        return PickedFile::Status::NotRegular;
    default:
        return PickedFile::Status::Unreadable;
    }
}

} // namespace

PickedFile::PickedFile(const QString &path, bool followLinks)
{
    const QByteArray local = QFile::encodeName(path);
    if (local.isEmpty()) {
        m_status = Status::Missing;
        return;
    }
    m_fd = ::open(local.constData(), pickedFileFlags | (followLinks ? 0 : O_NOFOLLOW));
    check(followLinks ? 0 : O_NOFOLLOW);
}

PickedFile::PickedFile(int folder, const QString &name)
{
    const QByteArray local = QFile::encodeName(name);
    // One name, never a path: a slash would walk out through other folders.
    if (folder < 0 || local.isEmpty() || local.contains('/') || local == "." || local == "..") {
        m_status = Status::Missing;
        return;
    }
    m_fd = ::openat(folder, local.constData(), pickedFileFlags | O_NOFOLLOW);
    check(O_NOFOLLOW);
}

void PickedFile::check(int flags)
{
    if (m_fd < 0) {
        // A FIFO opened without a reader's peer still opens; a link refused by
        // O_NOFOLLOW gives ELOOP, as a loop of links does when followed.
        m_status = openFailure(errno);
        if (m_status == Status::Link && !(flags & O_NOFOLLOW))
            m_status = Status::Unreadable;
        return;
    }
    struct stat info
    {};
    if (::fstat(m_fd, &info) != 0) {
        m_status = Status::Unreadable;
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        m_status = Status::NotRegular;
        return;
    }
    // Reads of a regular file never wait, but a blocking descriptor is the
    // plain case for everything after the check.
    const int current = ::fcntl(m_fd, F_GETFL);
    if (current >= 0)
        ::fcntl(m_fd, F_SETFL, current & ~O_NONBLOCK);
    m_size = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    m_status = Status::Open;
}

PickedFile::~PickedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::vector<std::uint8_t> PickedFile::readAll(std::uint64_t maxSize)
{
    std::vector<std::uint8_t> data;
    if (!isOpen())
        return data;
    m_readSize = m_size;
    if (m_size > maxSize) {
        m_status = Status::TooLarge;
        return data;
    }
    data.reserve(static_cast<std::size_t>(m_size));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(m_fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_status = Status::Unreadable;
            return {};
        }
        if (got == 0)
            break;
        data.insert(data.end(), chunk, chunk + got);
        // The file grew past the limit while it was read.
        if (data.size() > maxSize) {
            m_readSize = std::max<std::uint64_t>(m_size, data.size());
            m_status = Status::TooLarge;
            return {};
        }
    }
    m_readSize = data.size();
    return data;
}

PickedFolder::PickedFolder(const QString &path)
{
    const QByteArray local = QFile::encodeName(path);
    if (!local.isEmpty())
        m_fd = ::open(local.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
}

PickedFolder::~PickedFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace orvik::image_configuration
