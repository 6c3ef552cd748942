#include "FolderWrite.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orvik::image_configuration {

namespace {

constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Unlike the leftovers of an image save, which the next save removes, so that
// such a save can never take a file of an export running beside it for one.
std::string temporaryName()
{
    std::string name = ".kelmora-export-";
    for (int i = 0; i < 8; ++i)
        name += letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof letters) - 1)];
    return name + ".tmp";
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

FolderWrite::Status statusOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return FolderWrite::Status::Denied;
    case ENOSPC:
    case EDQUOT:
        return FolderWrite::Status::NoSpace;
    case ELOOP:
        return FolderWrite::Status::Link;
    case EISDIR:
        return FolderWrite::Status::NotRegular;
    default:
        return FolderWrite::Status::Failed;
    }
}

// The answers of a file system that offers no checked rename.
bool lacksCheckedRename(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

bool writeAll(int fd, const std::vector<std::uint8_t> &bytes)
{
    const std::uint8_t *data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

FolderWrite::FolderWrite(const QString &folder, Names names) : m_names(names)
{
    // The folder is the user's choice, reached through links if it was
    // chosen through them. A folder the user may write but not list still
    // takes files by name.
    const QByteArray path = QFile::encodeName(folder);
    m_folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0 && errno == EACCES)
        m_folder = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        m_folderError = errno;
}

FolderWrite::~FolderWrite()
{
    for (const File &file : m_files) {
        for (const int fd : {file.existingFd, file.writtenFd}) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    if (m_folder >= 0)
        ::close(m_folder);
}

void FolderWrite::add(const QString &name, std::vector<std::uint8_t> bytes, Readers readers)
{
    File file;
    file.name = name;
    file.localName = QFile::encodeName(name);
    file.bytes = std::move(bytes);
    file.readers = readers;
    m_files.push_back(std::move(file));
}

// Only the files this write made go, and only while their temporary names
// still lead to them.
FolderWrite::Status FolderWrite::fail(const File &failed, Status status)
{
    for (File &file : m_files) {
        struct stat found
        {};
        if (file.placed == Placed::No && !file.temporary.empty()
            && ::fstatat(m_folder, file.temporary.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0
            && sameFile(found, file.written))
            ::unlinkat(m_folder, file.temporary.c_str(), 0);
        file.temporary.clear();
    }
    m_failedName = failed.name;
    return status;
}

FolderWrite::Status FolderWrite::write()
{
    if (m_folder < 0)
        return m_folderError == ENOENT || m_folderError == ENOTDIR ? Status::NoFolder : statusOf(m_folderError);
    for (File &file : m_files) {
        if (const Status status = check(file); status != Status::Written)
            return fail(file, status);
    }
    for (File &file : m_files) {
        if (const Status status = create(file); status != Status::Written)
            return fail(file, status);
    }
    if (m_beforePlacing)
        m_beforePlacing();
    for (auto file = m_files.begin(); file != m_files.end(); ++file) {
        if (const Status status = place(*file); status != Status::Written) {
            for (auto placed = std::make_reverse_iterator(file); placed != m_files.rend(); ++placed)
                takeBack(*placed);
            return fail(*file, status);
        }
    }
    // The replaced files, taken out by the exchanges, go only now that every
    // file is in place.
    for (File &file : m_files) {
        struct stat found
        {};
        if (file.placed == Placed::Exchanged
            && ::fstatat(m_folder, file.temporary.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0
            && sameFile(found, *file.existing))
            ::unlinkat(m_folder, file.temporary.c_str(), 0);
        file.temporary.clear();
    }
    // Only a crash of the whole system could still lose the new names.
    (void)::fsync(m_folder);
    return Status::Written;
}

FolderWrite::Status FolderWrite::check(File &file) const
{
    const QByteArray &name = file.localName;
    if (name.isEmpty() || name.contains('/'))
        return Status::Failed;
    // Opened for nothing but its identity: a FIFO does not wait, a link is
    // the link itself.
    file.existingFd = ::openat(m_folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (file.existingFd < 0)
        return errno == ENOENT ? Status::Written : statusOf(errno);
    struct stat found
    {};
    if (::fstat(file.existingFd, &found) != 0)
        return statusOf(errno);
    if (S_ISLNK(found.st_mode))
        return Status::Link;
    if (!S_ISREG(found.st_mode))
        return Status::NotRegular;
    // Another user's file at a name the tool made up was put there by that
    // user, not chosen by this one: it stays theirs.
    if (m_names == Names::MadeUp && found.st_uid != ::geteuid())
        return Status::OtherUsersFile;
    if (::faccessat(m_folder, name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        return Status::Denied;
    file.existing = found;
    return Status::Written;
}

// A new file takes the mode the umask leaves, as any new file does; a file
// replaced keeps its mode; a private key is its owner's alone, always.
FolderWrite::Status FolderWrite::create(File &file)
{
    const mode_t mode = file.readers == Readers::OwnerOnly || file.existing ? 0600 : 0666;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        const std::string name = temporaryName();
        fd = ::openat(m_folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0)
            file.temporary = name;
        else if (errno != EEXIST)
            return statusOf(errno);
    }
    if (fd < 0)
        return Status::Failed;
    file.writtenFd = fd;
    if (::fstat(fd, &file.written) != 0 || !writeAll(fd, file.bytes)
        || (file.existing && file.readers == Readers::AsUsual && ::fchmod(fd, file.existing->st_mode & 0777) != 0)
        || ::fsync(fd) != 0)
        return statusOf(errno);
    return Status::Written;
}

// Moved to its name in one step with checking what the name holds, where the
// file system can: put at a name that is still free, or exchanged with the
// file checked, which must then be the one that came out. Between a check and
// a plain rename another user could put a link at the name.
FolderWrite::Status FolderWrite::place(File &file)
{
    const char *name = file.localName.constData();
    const char *temporary = file.temporary.c_str();
    struct stat now
    {};
    const bool present = ::fstatat(m_folder, name, &now, AT_SYMLINK_NOFOLLOW) == 0;
    if (!present && errno != ENOENT)
        return statusOf(errno);
    if (present != file.existing.has_value() || (present && !sameFile(now, *file.existing)))
        return Status::Replaced;
    if (!file.existing) {
        if (::renameat2(m_folder, temporary, m_folder, name, RENAME_NOREPLACE) == 0) {
            file.placed = Placed::Created;
            file.temporary.clear();
            return Status::Written;
        }
        if (errno == EEXIST)
            return Status::Replaced;
        if (!lacksCheckedRename(errno))
            return statusOf(errno);
    } else {
        if (::renameat2(m_folder, temporary, m_folder, name, RENAME_EXCHANGE) == 0) {
            struct stat displaced
            {};
            if (::fstatat(m_folder, temporary, &displaced, AT_SYMLINK_NOFOLLOW) == 0
                && sameFile(displaced, *file.existing)) {
                file.placed = Placed::Exchanged;
                return Status::Written;
            }
            // Whatever came out goes back to its name.
            if (::renameat2(m_folder, temporary, m_folder, name, RENAME_EXCHANGE) != 0) {
                // The temporary name holds the other file now: it stays.
                file.temporary.clear();
                file.placed = Placed::Renamed;
            }
            return Status::Replaced;
        }
        if (errno == ENOENT)
            return Status::Replaced;
        if (!lacksCheckedRename(errno))
            return statusOf(errno);
    }
    if (::renameat(m_folder, temporary, m_folder, name) != 0)
        return statusOf(errno);
    file.placed = file.existing ? Placed::Renamed : Placed::Created;
    file.temporary.clear();
    return Status::Written;
}

// Undoes a placing that a later file's failure leaves alone: a new file goes,
// a replaced one comes back. A plain rename over a file cannot be undone.
void FolderWrite::takeBack(File &file)
{
    struct stat now
    {};
    const char *name = file.localName.constData();
    const bool ours = ::fstatat(m_folder, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, file.written);
    if (file.placed == Placed::Exchanged && ours
        && ::renameat2(m_folder, file.temporary.c_str(), m_folder, name, RENAME_EXCHANGE) == 0) {
        // The new file is back under its temporary name, which goes with it.
        file.placed = Placed::No;
        return;
    }
    if (file.placed == Placed::Created && ours)
        ::unlinkat(m_folder, name, 0);
    // A replaced file that could not come back stays under the temporary
    // name rather than being lost.
    file.temporary.clear();
    file.placed = Placed::No;
}

} // namespace orvik::image_configuration
