#pragma once

#include <cstdint>

namespace orvik {

// A 64-bit digest that keeps up with memory bandwidth (the construction of XXH3 for long
// inputs: eight lanes of 32-by-32-bit multiplies, which SSE2 takes two and AVX2 four lanes
// at a time, whichever the processor has, all with the same result). It
// tells whether bytes are still the ones seen earlier; it is no defence against a forger.
// Bytes may come in any number of parts: the digest is that of all of them in a row.
class FastDigest
{
public:
    FastDigest();
    void update(const unsigned char *data, uint64_t size);
    uint64_t finish() const;

    static constexpr uint64_t stripeSize = 64;

private:
    uint64_t m_lanes[8];
    unsigned char m_pending[stripeSize];
    uint64_t m_pendingSize = 0;
    uint64_t m_stripesInBlock = 0;
    uint64_t m_total = 0;
};

uint64_t fastDigest(const unsigned char *data, uint64_t size);

} // namespace orvik
