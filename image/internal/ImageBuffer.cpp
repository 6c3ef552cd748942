#include "ImageBuffer.h"

#include <new>
#include <sys/mman.h>
#include <utility>

namespace orvik {

ImageBuffer::ImageBuffer(uint64_t size)
    : m_size(size)
{
    if (size == 0)
        return;
    void *memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    // Only advice: without huge pages the buffer works the same, just fills more slowly.
    ::madvise(memory, size, MADV_HUGEPAGE);
    m_data = static_cast<unsigned char *>(memory);
}

ImageBuffer::~ImageBuffer()
{
    if (m_data)
        ::munmap(m_data, m_size);
}

ImageBuffer::ImageBuffer(ImageBuffer &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
{
}

ImageBuffer &ImageBuffer::operator=(ImageBuffer &&other) noexcept
{
    if (this != &other) {
        ImageBuffer old(std::move(*this));
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

} // namespace orvik
