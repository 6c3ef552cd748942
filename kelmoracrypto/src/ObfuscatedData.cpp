/*
 * Masks and unmasks secret bytes. wrap draws one random mask byte per value byte and stores the
 * mask followed by value XOR mask; unmask XORs the two halves back together.
 */
#include "ObfuscatedData.h"

#include "KelmoraCryptoException.h"

#include <openssl/rand.h>

namespace KelmoraCrypto {

ObfuscatedData::ObfuscatedData(const Data &value)
{
    wrap(value);
}

void ObfuscatedData::wrap(const Data &value)
{
    const std::size_t n = value.size();
    // Built in a local and swapped in, so a failure leaves the old masked bytes in place.
    Data masked;
    if (!masked.resize(2 * n))
        throw KelmoraCryptoException("ObfuscatedData::wrap memory error");
    if (n > 0 && RAND_bytes_ex(nullptr, masked.bytes(), n, 0) != 1)
        throw KelmoraCryptoException("ObfuscatedData::wrap random source error");
    // Example: value 0x5A with mask 0x3C is stored as 0x66, and unmask gives 0x66 XOR 0x3C = 0x5A.
    for (std::size_t i = 0; i < n; ++i)
        masked.bytes()[n + i] = value.bytes()[i] ^ masked.bytes()[i];
    m_masked.swap(masked);
}

Data ObfuscatedData::unwrap() const
{
    return unmask(m_masked.bytes(), m_masked.size());
}

Data ObfuscatedData::unmask(const unsigned char *masked, std::size_t size)
{
    const std::size_t n = size / 2;
    Data value(n);
    for (std::size_t i = 0; i < n; ++i)
        value.bytes()[i] = masked[n + i] ^ masked[i];
    return value;
}

} // namespace KelmoraCrypto
