#pragma once

#include "Data.h"

namespace KelmoraCrypto {

// A secret kept in memory only in masked form: a value of n bytes is held as
// n random mask bytes followed by the n value bytes XOR the mask, so the plain
// value never sits in this buffer.
class ObfuscatedData
{
public:
    ObfuscatedData() = default;
    explicit ObfuscatedData(const Data &value);

    void wrap(const Data &value);
    Data unwrap() const;

    // The mask followed by the masked value.
    const Data &masked() const { return m_masked; }

    // The value behind `size` bytes laid out as above (an odd last byte is ignored).
    static Data unmask(const unsigned char *masked, std::size_t size);

private:
    Data m_masked;
};

} // namespace KelmoraCrypto
