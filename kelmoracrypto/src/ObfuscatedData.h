#pragma once

#include "Data.h"

namespace KelmoraCrypto {

// A secret kept in memory only in masked form: a value of n bytes is held as
// n random mask bytes followed by the n value bytes XOR the mask, so the plain
// value never sits in this buffer.
//
// As a buffer it behaves like `Data`: the size and the pointer-and-length
// constructors and the buffer operations act on the masked bytes as they are,
// so a masked form kept elsewhere can be taken over and unwrapped later.
class ObfuscatedData
{
public:
    ObfuscatedData() = default;
    // `size` uninitialised masked bytes.
    explicit ObfuscatedData(std::size_t size) : m_masked(size) {}
    // A copy of masked bytes laid out as above.
    ObfuscatedData(const void *masked, std::size_t size) : m_masked(masked, size) {}
    // Masks the value.
    explicit ObfuscatedData(const Data &value);

    void wrap(const Data &value);
    Data unwrap() const;

    // The mask followed by the masked value.
    const Data &masked() const { return m_masked; }

    bool resize(std::size_t size) { return m_masked.resize(size); }
    void randomize() { m_masked.randomize(); }
    unsigned char *bytes() { return m_masked.bytes(); }
    const unsigned char *bytes() const { return m_masked.bytes(); }
    std::size_t size() const { return m_masked.size(); }
    bool empty() const { return m_masked.empty(); }
    void swap(ObfuscatedData &other) noexcept { m_masked.swap(other.m_masked); }

    // The value behind `size` bytes laid out as above (an odd last byte is ignored).
    static Data unmask(const unsigned char *masked, std::size_t size);

private:
    Data m_masked;
};

} // namespace KelmoraCrypto
