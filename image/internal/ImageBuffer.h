#pragma once

#include <cstdint>

namespace orvik {

// Memory for a whole image, taken straight from the system and left as the system gives
// it: a byte vector would first zero it, which costs as much as the read that follows.
// Large buffers ask for huge pages, so that filling one takes a page fault per 2 MiB
// instead of per 4 KiB.
class ImageBuffer
{
public:
    ImageBuffer() = default;
    // Throws std::bad_alloc.
    explicit ImageBuffer(uint64_t size);
    ~ImageBuffer();
    ImageBuffer(ImageBuffer &&other) noexcept;
    ImageBuffer &operator=(ImageBuffer &&other) noexcept;
    ImageBuffer(const ImageBuffer &) = delete;
    ImageBuffer &operator=(const ImageBuffer &) = delete;

    unsigned char *data() { return m_data; }
    const unsigned char *data() const { return m_data; }
    uint64_t size() const { return m_size; }

private:
    unsigned char *m_data = nullptr;
    uint64_t m_size = 0;
};

} // namespace orvik
