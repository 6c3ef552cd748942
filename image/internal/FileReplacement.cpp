#include "FileReplacement.h"
#include "FileHooks.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <linux/capability.h>
#include <mutex>
#include <random>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace orvik {

namespace {

[[noreturn]] void throwErrno(const char *what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

const std::string temporaryPrefix = ".kelmora-";
const std::string temporarySuffix = ".tmp";
constexpr size_t temporaryLetters = 8;
constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// A save writes its temporary file from start to end within minutes.
constexpr time_t leftoverAge = 24 * 60 * 60;

// Short and of fixed length, so that a target whose name is near the file system's limit
// can still be saved.
std::string temporaryName()
{
    static thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof letters - 2);
    std::string name = temporaryPrefix;
    for (size_t i = 0; i < temporaryLetters; ++i)
        name += letters[pick(random)];
    return name + temporarySuffix;
}

bool isTemporaryName(const std::string &name)
{
    if (name.size() != temporaryPrefix.size() + temporaryLetters + temporarySuffix.size()
        || name.compare(0, temporaryPrefix.size(), temporaryPrefix) != 0
        || name.compare(name.size() - temporarySuffix.size(), temporarySuffix.size(), temporarySuffix) != 0)
        return false;
    const std::string middle = name.substr(temporaryPrefix.size(), temporaryLetters);
    return middle.find_first_not_of(letters) == std::string::npos;
}

// A write beyond the file-size limit raises SIGXFSZ, which would end the process in the
// middle of a save; ignored, the write fails and the save reports it.
void ignoreFileSizeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

// The process's umask, read without setting it: umask() changes it for every thread at once.
mode_t currentUmask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0)
            return mode_t(std::stoul(line.substr(6), nullptr, 8));
    }
    return 022;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool sameTime(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// CAP_FOWNER lets a process rename any file in a sticky folder, CAP_CHOWN give a file any
// owner; root has both, unless its capabilities were dropped.
bool hasCapability(unsigned capability)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return ::geteuid() == 0;
    return (data[capability / 32].effective >> (capability % 32)) & 1u;
}

// What a save may have left: a regular file with no other name, owned by one of `owners`
// (who this process's saves leave their files to), and none of the files the save itself
// works with (an image may have been saved, or recovered, under such a name).
bool mayBeLeftover(const struct stat &file, const std::vector<struct stat> &spared, const std::vector<uid_t> &owners)
{
    return S_ISREG(file.st_mode) && file.st_nlink == 1
           && std::find(owners.begin(), owners.end(), file.st_uid) != owners.end()
           && std::none_of(spared.begin(), spared.end(), [&](const struct stat &kept) { return sameFile(kept, file); });
}

// Where the file system refuses locks, only its age tells a killed save's file from a
// running one's.
bool unwrittenForADay(const struct stat &file)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - file.st_mtim.tv_sec > leftoverAge;
}

// Temporary files of a save that was killed. A save still writing holds an exclusive lock
// on its file, and another program may hold a lock of either kind on a file of that name:
// only a file this process can lock exclusively at once is nobody's. It is opened for
// writing, since NFS grants an exclusive lock only on such a file, and never through a link.
void removeStaleTemporaries(int folder, const std::vector<struct stat> &spared, const std::vector<uid_t> &owners)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR *entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(entries)) {
        if (isTemporaryName(entry->d_name))
            names.emplace_back(entry->d_name);
    }
    ::closedir(entries);
    for (const std::string &name : names) {
        struct stat named
        {};
        if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !mayBeLeftover(named, spared, owners))
            continue;
        FileDescriptor file(::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened
        {};
        if (!file.isOpen() || ::fstat(file.get(), &opened) != 0 || !sameFile(opened, named)
            || !mayBeLeftover(opened, spared, owners))
            continue;
        if (lockFile(file.get(), LOCK_EX | LOCK_NB) != 0
            && !((errno == ENOLCK || errno == EOPNOTSUPP) && unwrittenForADay(opened)))
            continue;
        if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, named))
            ::unlinkat(folder, name.c_str(), 0);
    }
}

// Owner and group first: changing them clears the set-user-ID bits the mode then restores.
// Each is kept where the process may set it; a user's own save of another user's file
// keeps what it can.
void keepOwner(int fd, const struct stat &file, const struct stat &replaced)
{
    if (file.st_uid == replaced.st_uid && file.st_gid == replaced.st_gid)
        return;
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), replaced.st_gid);
}

// Extended attributes (labels, ACLs, the user's own notes) where the file system keeps
// them; an attribute the process may not set is left out.
void keepExtendedAttributes(int from, int to)
{
    std::vector<char> names(4096);
    ssize_t length;
    while ((length = ::flistxattr(from, names.data(), names.size())) < 0 && errno == ERANGE)
        names.resize(names.size() * 4);
    if (length <= 0)
        return;
    std::vector<char> value(4096);
    for (ssize_t at = 0; at < length; at += ssize_t(std::char_traits<char>::length(&names[size_t(at)])) + 1) {
        const char *name = &names[size_t(at)];
        ssize_t size;
        while ((size = ::fgetxattr(from, name, value.data(), value.size())) < 0 && errno == ERANGE)
            value.resize(value.size() * 4);
        if (size >= 0)
            (void)::fsetxattr(to, name, value.data(), size_t(size), 0);
    }
}

} // namespace

FileReplacement::FileReplacement(const std::filesystem::path &file, const struct stat *spared)
{
    ignoreFileSizeSignal();
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    m_name = file.filename().string();
    m_folder = FileDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!m_folder.isOpen())
        throwErrno("open folder");
    struct stat existing
    {};
    if (::fstatat(m_folder.get(), m_name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(existing.st_mode))
            throw std::system_error(std::make_error_code(std::errc::is_a_directory), "target");
        // Renaming needs only the folder's permission; a file the user may not write stays.
        if (::faccessat(m_folder.get(), m_name.c_str(), W_OK, AT_EACCESS) != 0)
            throwErrno("access");
        // In a sticky folder (a shared one, like /tmp) the rename would fail only once the
        // whole copy is written.
        struct stat folder
        {};
        if (::fstat(m_folder.get(), &folder) != 0)
            throwErrno("fstat folder");
        const uid_t user = ::geteuid();
        if ((folder.st_mode & S_ISVTX) && existing.st_uid != user && folder.st_uid != user
            && !hasCapability(CAP_FOWNER))
            throw TargetNotReplaceable("only the file's owner may replace it in its folder");
        m_replaced = existing;
    } else if (errno != ENOENT) {
        throwErrno("stat");
    }
    std::vector<struct stat> kept;
    if (m_replaced)
        kept.push_back(*m_replaced);
    if (spared)
        kept.push_back(*spared);
    // A killed save's file has the saving user as its owner, or the replaced file's owner
    // once it was given to it.
    std::vector<uid_t> owners{::geteuid()};
    if (m_replaced && hasCapability(CAP_CHOWN))
        owners.push_back(m_replaced->st_uid);
    removeStaleTemporaries(m_folder.get(), kept, owners);
    create();
    reachSavePoint(SavePoint::TemporaryCreated);
}

FileReplacement::~FileReplacement()
{
    if (!m_committed && !m_temporaryName.empty())
        ::unlinkat(m_folder.get(), m_temporaryName.c_str(), 0);
}

// Created for the owner only: the image holds secrets (the report-signing key) until its
// final mode is set, right before the rename.
void FileReplacement::create()
{
    if (unnamedTemporaryFilesAllowed()) {
        const int unnamed = ::openat(m_folder.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (unnamed >= 0) {
            m_file = FileDescriptor(unnamed);
            // Held until the process ends, so that no other save takes the file, once
            // named, for one left behind.
            (void)lockFile(m_file.get(), LOCK_EX);
            return;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            throwErrno("create temporary file");
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = temporaryName();
        const int fd = ::openat(m_folder.get(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            m_file = FileDescriptor(fd);
            m_temporaryName = name;
            (void)lockFile(m_file.get(), LOCK_EX);
            return;
        }
        if (errno != EEXIST)
            throwErrno("create temporary file");
    }
    throwErrno("create temporary file");
}

void FileReplacement::keepAttributes(int attributesFrom)
{
    const int fd = m_file.get();
    if (!m_replaced) {
        if (::fchmod(fd, 0666 & ~currentUmask()) != 0)
            throwErrno("fchmod");
        return;
    }
    FileDescriptor opened;
    if (attributesFrom < 0) {
        opened =
            FileDescriptor(::openat(m_folder.get(), m_name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        attributesFrom = opened.get();
    }
    struct stat file
    {};
    if (::fstat(fd, &file) != 0)
        throwErrno("fstat");
    keepOwner(fd, file, *m_replaced);
    if (attributesFrom >= 0)
        keepExtendedAttributes(attributesFrom, fd);
    if (::fchmod(fd, m_replaced->st_mode & 07777) != 0)
        throwErrno("fchmod");
}

// Returns what the path names, which must be the file the replacement began with, if any.
std::optional<struct stat> FileReplacement::checkTarget() const
{
    struct stat now
    {};
    const bool exists = ::fstatat(m_folder.get(), m_name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        throwErrno("stat");
    if (exists != bool(m_replaced) || (exists && !sameFile(now, *m_replaced)))
        throw TargetReplaced("the target was replaced during the save");
    return exists ? std::optional<struct stat>(now) : std::nullopt;
}

// Whether the file replaced, found with status `file`, is still as it was: as `unwritten`
// tells, else by its size and modification time.
bool FileReplacement::stillAsItWas(const struct stat &file,
                                   const std::function<bool(const struct stat &)> &unwritten) const
{
    if (!sameFile(file, *m_replaced))
        return false;
    if (unwritten)
        return unwritten(file);
    return file.st_size == m_replaced->st_size && sameTime(file.st_mtim, m_replaced->st_mtim);
}

// Moves the new file into place in one step with checking what it replaces, where the file
// system can: exchanged with the file at the path, which must then be the very file the
// replacement began with, or no file put at a path where there was none. Between a check
// and a plain rename another program could put a file or a link at the path, and the
// rename would replace that instead. Returns false where the file system offers neither.
bool FileReplacement::renameChecked(const std::function<bool(const struct stat &)> &unwritten)
{
    if (!checkedRenameAllowed())
        return false;
    const int folder = m_folder.get();
    if (!m_replaced) {
        if (::renameat2(folder, m_temporaryName.c_str(), folder, m_name.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno == EEXIST)
            throw TargetReplaced("a file was put at the target during the save");
    } else {
        if (::renameat2(folder, m_temporaryName.c_str(), folder, m_name.c_str(), RENAME_EXCHANGE) == 0) {
            // The file taken out must be the one the replacement began with, unwritten: a
            // write after the caller's last look would be lost with it. The exchange itself
            // moves the change time.
            const auto putBack = [&] {
                if (::renameat2(folder, m_temporaryName.c_str(), folder, m_name.c_str(), RENAME_EXCHANGE) != 0) {
                    // The temporary name now holds the other file: it must not be removed.
                    m_temporaryName.clear();
                    throwErrno("exchange back");
                }
            };
            struct stat displaced
            {};
            bool kept = false;
            try {
                kept = ::fstatat(folder, m_temporaryName.c_str(), &displaced, AT_SYMLINK_NOFOLLOW) == 0
                       && stillAsItWas(displaced, unwritten);
            } catch (...) {
                putBack();
                throw;
            }
            if (kept) {
                ::unlinkat(folder, m_temporaryName.c_str(), 0);
                return true;
            }
            // Another file took the path's place after the last check, or the file was
            // written: it goes back, and the new file back to its temporary name, which the
            // destructor removes.
            putBack();
            throw TargetReplaced("the target was replaced during the save");
        }
        if (errno == ENOENT)
            throw TargetReplaced("the target was removed during the save");
    }
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
        return false;
    throwErrno("rename");
}

// The file systems without a checked rename: the path was checked right before.
void FileReplacement::renameUnchecked()
{
    if (::renameat(m_folder.get(), m_temporaryName.c_str(), m_folder.get(), m_name.c_str()) != 0)
        throwErrno("rename");
}

struct stat FileReplacement::commit(int attributesFrom, const std::function<void()> &beforeRename,
                                    const std::function<bool(const struct stat &)> &unwritten)
{
    keepAttributes(attributesFrom);
    if (::fsync(m_file.get()) != 0)
        throwErrno("fsync");
    if (m_temporaryName.empty()) {
        // The unnamed file gets a name only now that it is complete; the name lives until
        // the rename that follows.
        const std::string self = "/proc/self/fd/" + std::to_string(m_file.get());
        for (int attempt = 0; attempt < 100 && m_temporaryName.empty(); ++attempt) {
            const std::string name = temporaryName();
            if (::linkat(AT_FDCWD, self.c_str(), m_folder.get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0
                || ::linkat(m_file.get(), "", m_folder.get(), name.c_str(), AT_EMPTY_PATH) == 0)
                m_temporaryName = name;
            else if (errno != EEXIST)
                throwErrno("name temporary file");
        }
        if (m_temporaryName.empty())
            throwErrno("name temporary file");
        reachSavePoint(SavePoint::Named);
    }
    if (beforeRename)
        beforeRename();
    checkTarget();
    reachSavePoint(SavePoint::Renaming);
    if (!renameChecked(unwritten)) {
        const std::optional<struct stat> target = checkTarget();
        if (target && !stillAsItWas(*target, unwritten))
            throw TargetReplaced("the target was written during the save");
        renameUnchecked();
    }
    m_committed = true;
    struct stat saved
    {};
    (void)::fstat(m_file.get(), &saved);
    try {
        reachSavePoint(SavePoint::SyncingFolder);
        if (::fsync(m_folder.get()) != 0)
            throwErrno("fsync folder");
    } catch (const std::system_error &error) {
        // The file is replaced and readable at its path: the save is done. Only a crash of
        // the whole system before the folder reaches the disk could still bring back the
        // old file.
        std::cerr << "Saved " << m_name << ", but its folder could not be synced: " << error.what() << std::endl;
    }
    return saved;
}

} // namespace orvik
