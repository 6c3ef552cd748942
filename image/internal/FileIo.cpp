#include "FileIo.h"
#include "FileDescriptor.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace orvik {

namespace {

[[noreturn]] void throwErrno(const char *what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

constexpr uint64_t maxReaders = 4;

// Reads [begin, end) of the file into the same place of `bytes`.
void readExactly(int fd, unsigned char *bytes, uint64_t begin, uint64_t end)
{
    for (uint64_t done = begin; done < end;) {
        const ssize_t got = ::pread(fd, bytes + done, end - done, off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throwErrno("read");
        // A file that shrinks while it is read would leave the tail of the buffer empty.
        if (got == 0)
            throw std::system_error(std::make_error_code(std::errc::io_error), "file shrank while read");
        done += uint64_t(got);
    }
}

// The temporary file's name: short and of fixed length, so that a target whose name is
// near the file system's limit can still be saved.
std::string temporaryName()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof letters - 2);
    std::string name = ".kelmora-";
    for (int i = 0; i < 8; ++i)
        name += letters[pick(random)];
    return name + ".tmp";
}

// A write beyond the file-size limit raises SIGXFSZ, which would end the process in the
// middle of a save; ignored, the write fails and the save reports it.
void ignoreFileSizeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

// A file beside the target that is removed unless it was committed by renaming it over
// the target. It has no name until then where the file system offers unnamed files.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::filesystem::path &folder)
        : m_folder(folder)
    {
        // 0666 lets the umask decide the bits of a file that replaces nothing.
        const int unnamed = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (unnamed >= 0) {
            m_fd = std::make_unique<FileDescriptor>(unnamed);
            return;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            throwErrno("create temporary file");
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_path = folder / temporaryName();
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
        m_fd.reset();
        if (!m_committed && !m_path.empty())
            ::unlink(m_path.c_str());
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
        if (m_path.empty())
            giveName();
        m_fd->close();
        if (::rename(m_path.c_str(), target.c_str()) != 0)
            throwErrno("rename");
        m_committed = true;
    }

private:
    // The unnamed file gets a name only now that it is complete; the name lives until the
    // rename that follows.
    void giveName()
    {
        const std::string self = "/proc/self/fd/" + std::to_string(m_fd->get());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path name = m_folder / temporaryName();
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0
                || ::linkat(m_fd->get(), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) {
                m_path = name;
                return;
            }
            if (errno != EEXIST)
                throwErrno("name temporary file");
        }
        throwErrno("name temporary file");
    }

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

    std::filesystem::path m_folder;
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
    readExactly(fd.get(), bytes.data(), 0, bytes.size());
    return bytes;
}

ImageBuffer readImageFile(const std::filesystem::path &path,
                          const std::function<void(const unsigned char *, uint64_t, uint64_t)> &onPiece,
                          ImageRead how)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.isOpen())
        throwErrno("open");
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        throwErrno("fstat");
    const uint64_t size = uint64_t(status.st_size);
    ImageBuffer buffer = how == ImageRead::MapWherePossible ? ImageBuffer::mapFile(fd.get(), size) : ImageBuffer();
    if (!buffer.mapsFile())
        buffer = ImageBuffer(size);

    // Faulting in pages, copying out of the page cache and the marker search keep one core
    // busy; a few readers side by side take a large image several times faster than one.
    const uint64_t pieces = (size + imageReadPiece - 1) / imageReadPiece;
    const uint64_t readers = std::clamp<uint64_t>(pieces / 8, 1, maxReaders);
    std::atomic<uint64_t> nextPiece{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto read = [&] {
        try {
            for (uint64_t piece; (piece = nextPiece.fetch_add(1)) < pieces;) {
                const uint64_t begin = piece * imageReadPiece;
                const uint64_t end = std::min(size, begin + imageReadPiece);
                if (buffer.mapsFile())
                    buffer.populate(begin, end);
                else
                    readExactly(fd.get(), buffer.data(), begin, end);
                onPiece(buffer.data(), begin, end);
            }
        } catch (...) {
            nextPiece = pieces;
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (uint64_t i = 1; i < readers; ++i)
        threads.emplace_back(read);
    read();
    for (std::thread &thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
    // A file cut short while it was read leaves zeros where its end was.
    if (!buffer.intact())
        throw std::system_error(std::make_error_code(std::errc::io_error), "file changed while read");
    return buffer;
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

    ignoreFileSizeSignal();
    TemporaryFile temporary(folder);
    temporary.write(data, size);
    if (replacing)
        temporary.setPermissions(existing.st_mode & 07777);
    temporary.commit(file);
    syncFolder(folder);
}

} // namespace orvik
