#include "ImageBuffer.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace orvik {

namespace {

// The mapped images, as the bus-error handler sees them: it may read only what a signal
// handler can, so the table is fixed and its fields atomic.
struct MappedImage
{
    std::atomic<uintptr_t> begin{0};
    std::atomic<uintptr_t> end{0};
    std::atomic<bool> damaged{false};
    bool used = false; // guarded by slotsLock
};

std::array<MappedImage, 64> mappedImages;
std::mutex slotsLock;
struct sigaction previousBusAction;
uintptr_t pageSize = 4096;

void onBusError(int signal, siginfo_t *info, void *context)
{
    const auto address = reinterpret_cast<uintptr_t>(info->si_addr);
    for (MappedImage &image : mappedImages) {
        if (address < image.begin.load() || address >= image.end.load())
            continue;
        // The page is past the end of a file that was cut short, or could not be read
        // back from its disk: zeros stand in for it, and the image learns it is damaged.
        void *page = reinterpret_cast<void *>(address & ~(pageSize - 1));
        if (::mmap(page, pageSize, PROT_READ | PROT_WRITE, MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
            != MAP_FAILED) {
            image.damaged = true;
            return;
        }
        break;
    }
    if (previousBusAction.sa_flags & SA_SIGINFO) {
        previousBusAction.sa_sigaction(signal, info, context);
    } else if (previousBusAction.sa_handler != SIG_DFL && previousBusAction.sa_handler != SIG_IGN) {
        previousBusAction.sa_handler(signal);
    } else {
        // Returning repeats the access, which now ends the process as it would have.
        ::signal(SIGBUS, SIG_DFL);
    }
}

void handleBusErrors()
{
    static std::once_flag once;
    std::call_once(once, [] {
        pageSize = uintptr_t(::sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &previousBusAction);
    });
}

int claimSlot(const unsigned char *data, uint64_t size)
{
    const std::lock_guard<std::mutex> lock(slotsLock);
    for (size_t slot = 0; slot < mappedImages.size(); ++slot) {
        MappedImage &image = mappedImages[slot];
        if (image.used)
            continue;
        image.used = true;
        image.damaged = false;
        image.begin = reinterpret_cast<uintptr_t>(data);
        image.end = reinterpret_cast<uintptr_t>(data) + size;
        return int(slot);
    }
    return -1;
}

void releaseSlot(int slot)
{
    const std::lock_guard<std::mutex> lock(slotsLock);
    MappedImage &image = mappedImages[size_t(slot)];
    image.begin = 0;
    image.end = 0;
    image.used = false;
}

} // namespace

ImageBuffer::ImageBuffer(uint64_t size)
    : m_size(size)
{
    if (size == 0)
        return;
    void *memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    m_data = static_cast<unsigned char *>(memory);
}

ImageBuffer ImageBuffer::mapFile(int fd, uint64_t size)
{
    ImageBuffer buffer;
    struct stat status {};
    if (size == 0 || ::fstat(fd, &status) != 0)
        return buffer;
    handleBusErrors();
    void *memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    if (memory == MAP_FAILED)
        return buffer;
    buffer.m_data = static_cast<unsigned char *>(memory);
    buffer.m_size = size;
    buffer.m_slot = claimSlot(buffer.m_data, size);
    buffer.m_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    buffer.m_modified = status.st_mtim;
    // Without a watched slot or its own descriptor the mapping could not tell a damaged
    // image; the caller then reads the file instead.
    if (buffer.m_slot < 0 || buffer.m_fd < 0)
        return ImageBuffer();
    return buffer;
}

ImageBuffer::~ImageBuffer()
{
    release();
}

void ImageBuffer::release() noexcept
{
    if (m_slot >= 0)
        releaseSlot(m_slot);
    if (m_data)
        ::munmap(m_data, m_size);
    if (m_fd >= 0)
        ::close(m_fd);
    m_data = nullptr;
    m_size = 0;
    m_fd = -1;
    m_slot = -1;
}

ImageBuffer::ImageBuffer(ImageBuffer &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_fd(std::exchange(other.m_fd, -1))
    , m_slot(std::exchange(other.m_slot, -1))
    , m_modified(other.m_modified)
{
}

ImageBuffer &ImageBuffer::operator=(ImageBuffer &&other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_fd = std::exchange(other.m_fd, -1);
        m_slot = std::exchange(other.m_slot, -1);
        m_modified = other.m_modified;
    }
    return *this;
}

void ImageBuffer::populate(uint64_t begin, uint64_t end) const
{
    if (!mapsFile() || begin >= end)
        return;
    const uint64_t from = begin & ~uint64_t(pageSize - 1);
    while (::madvise(m_data + from, end - from, MADV_POPULATE_READ) != 0) {
        // Kernels before 5.14 do not know the advice; the first reads fault the pages in.
        if (errno == EINVAL)
            return;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "read");
    }
}

bool ImageBuffer::intact() const
{
    if (!mapsFile())
        return true;
    if (m_slot >= 0 && mappedImages[size_t(m_slot)].damaged)
        return false;
    struct stat status {};
    return ::fstat(m_fd, &status) == 0 && uint64_t(status.st_size) == m_size
           && status.st_mtim.tv_sec == m_modified.tv_sec && status.st_mtim.tv_nsec == m_modified.tv_nsec;
}

} // namespace orvik
