#include "FileIo.h"
#include "FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace orvik {

namespace {

[[noreturn]] void throwErrno(const char *what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// A file beside the target that is removed unless it was committed by renaming it over
// the target.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::filesystem::path &target)
    {
        static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        std::random_device random;
        std::uniform_int_distribution<size_t> pick(0, sizeof letters - 2);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = "." + target.filename().string() + ".tmp";
            for (int i = 0; i < 8; ++i)
                name += letters[pick(random)];
            m_path = target.parent_path() / name;
            // 0666 lets the umask decide the bits of a file that replaces nothing.
            const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                m_fd = std::make_unique<FileDescriptor>(fd);
                return;
            }
            if (errno != EEXIST)
                throwErrno("create temporary file");
        }
        throwErrno("create temporary file");
    }

    ~TemporaryFile()
    {
        if (!m_committed) {
            m_fd.reset();
            ::unlink(m_path.c_str());
        }
    }

    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    // Writes piece by piece, sending each piece on to the disk at once and dropping it from
    // the page cache once it is there: saving a large image then reuses a few cache pages
    // instead of taking a second image's worth of them, and the final fsync finds little
    // left to write.
    void write(const unsigned char *data, uint64_t size)
    {
        constexpr uint64_t piece = uint64_t(32) << 20;
        const int fd = m_fd->get();
        for (uint64_t done = 0; done < size; done += piece) {
            const uint64_t length = std::min(size - done, piece);
            writeAll(data + done, length);
            // Failures here cost only speed: fsync still reports every write-back error.
            ::sync_file_range(fd, off_t(done), off_t(length), SYNC_FILE_RANGE_WRITE);
            if (done >= piece) {
                ::sync_file_range(fd, off_t(done - piece), off_t(piece),
                                  SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
                ::posix_fadvise(fd, off_t(done - piece), off_t(piece), POSIX_FADV_DONTNEED);
            }
        }
    }

    void setPermissions(mode_t mode)
    {
        if (::fchmod(m_fd->get(), mode) != 0)
            throwErrno("fchmod");
    }

    void commit(const std::filesystem::path &target)
    {
        if (::fsync(m_fd->get()) != 0)
            throwErrno("fsync");
        m_fd->close();
        if (::rename(m_path.c_str(), target.c_str()) != 0)
            throwErrno("rename");
        m_committed = true;
    }

private:
    void writeAll(const unsigned char *data, uint64_t size)
    {
        while (size > 0) {
            const ssize_t written = ::write(m_fd->get(), data, size);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                throwErrno("write");
            }
            data += written;
            size -= uint64_t(written);
        }
    }

    std::filesystem::path m_path;
    std::unique_ptr<FileDescriptor> m_fd;
    bool m_committed = false;
};

void syncFolder(const std::filesystem::path &folder)
{
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen())
        throwErrno("open folder");
    if (::fsync(fd.get()) != 0)
        throwErrno("fsync folder");
    fd.close();
}

} // namespace

std::vector<unsigned char> readWholeFile(const std::filesystem::path &path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.isOpen())
        throwErrno("open");
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        throwErrno("fstat");

    std::vector<unsigned char> bytes(uint64_t(status.st_size));
    uint64_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throwErrno("read");
        // A file that shrinks while it is read would leave the tail of the buffer empty.
        if (got == 0)
            throw std::system_error(std::make_error_code(std::errc::io_error), "file shrank while read");
        done += uint64_t(got);
    }
    return bytes;
}

void replaceFile(const std::filesystem::path &target, const unsigned char *data, uint64_t size)
{
    const std::filesystem::path file =
        std::filesystem::is_symlink(target) ? std::filesystem::weakly_canonical(target) : target;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";

    struct stat existing {};
    const bool replacing = ::stat(file.c_str(), &existing) == 0;
    // Renaming needs only the folder's permission; a file the user may not write stays.
    if (replacing && ::access(file.c_str(), W_OK) != 0)
        throwErrno("access");

    TemporaryFile temporary(folder / file.filename());
    temporary.write(data, size);
    if (replacing)
        temporary.setPermissions(existing.st_mode & 07777);
    temporary.commit(file);
    syncFolder(folder);
}

} // namespace orvik
