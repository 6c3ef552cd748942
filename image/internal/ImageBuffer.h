#pragma once

#include <cstdint>
#include <ctime>

namespace orvik {

// The bytes of a whole image. Where the file system allows, they are a private mapping of
// the image file: loading then costs no copy and no zeroed memory, the bytes stay the page
// cache's, and only the pages a section is written into become the process's own.
// Elsewhere the buffer is fresh memory the caller fills.
//
// A mapping follows the file it maps: a file cut short by another program would end the
// process at the first access past its new end, and one rewritten in place would lend its
// new bytes to the image. Such an access yields zeros instead, and intact() tells the
// image that its bytes may no longer be what was loaded.
class ImageBuffer
{
public:
    ImageBuffer() = default;
    // Fresh memory, left as the system gives it: a byte vector would first zero it, which
    // costs as much as the read that follows. Throws std::bad_alloc.
    explicit ImageBuffer(uint64_t size);
    // Maps the open regular file of `size` bytes; the buffer keeps its own descriptor.
    // Returns an empty buffer when the file system cannot map the file.
    static ImageBuffer mapFile(int fd, uint64_t size);
    ~ImageBuffer();
    ImageBuffer(ImageBuffer &&other) noexcept;
    ImageBuffer &operator=(ImageBuffer &&other) noexcept;
    ImageBuffer(const ImageBuffer &) = delete;
    ImageBuffer &operator=(const ImageBuffer &) = delete;

    unsigned char *data() { return m_data; }
    const unsigned char *data() const { return m_data; }
    uint64_t size() const { return m_size; }
    bool mapsFile() const { return m_fd >= 0; }

    // Brings [begin, end) of a mapped file into memory ahead of its use. Throws
    // std::system_error when the file cannot be read there or ends before.
    void populate(uint64_t begin, uint64_t end) const;

    // False once the mapped file was changed or cut short since it was mapped, or a page
    // of it could not be read back; always true for fresh memory.
    bool intact() const;

private:
    void release() noexcept;

    unsigned char *m_data = nullptr;
    uint64_t m_size = 0;
    int m_fd = -1;
    int m_slot = -1; // in the table the bus-error handler looks pages up in
    timespec m_modified{};
};

} // namespace orvik
