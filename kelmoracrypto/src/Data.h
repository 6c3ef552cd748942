#pragma once

#include <cstddef>

namespace KelmoraCrypto {

// A byte buffer for sensitive bytes (keys, plaintexts, IVs): its memory comes
// from OpenSSL's allocator and is overwritten with zeros before it is given back.
class Data
{
public:
    Data() = default;
    // `size` uninitialised bytes.
    explicit Data(std::size_t size);
    Data(const void *bytes, std::size_t size);
    Data(const Data &other);
    Data(Data &&other) noexcept;
    // Strong guarantee: a failed allocation leaves the target as it was.
    Data &operator=(const Data &other);
    Data &operator=(Data &&other) noexcept;
    ~Data();

    // Keeps the first min(old, new) bytes. Answers false, and changes
    // nothing, when the memory cannot be had.
    bool resize(std::size_t size);
    // Fills the whole buffer from OpenSSL's random source.
    void randomize();

    unsigned char *bytes() { return m_bytes; }
    const unsigned char *bytes() const { return m_bytes; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    void swap(Data &other) noexcept;

private:
    void release() noexcept;

    unsigned char *m_bytes = nullptr;
    std::size_t m_size = 0;
};

} // namespace KelmoraCrypto
