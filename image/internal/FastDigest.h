#pragma once

#include <cstdint>

namespace orvik {

// A 64-bit digest that keeps up with memory bandwidth (the xxHash64 construction). It tells
// whether bytes are still the ones seen earlier; it is no defence against a forger. Bytes
// may come in any number of parts: the digest is that of all of them in a row.
class FastDigest
{
public:
    FastDigest();
    void update(const unsigned char *data, uint64_t size);
    uint64_t finish() const;

private:
    void stripe(const unsigned char *at);

    uint64_t m_lanes[4];
    unsigned char m_pending[32];
    uint64_t m_pendingSize = 0;
    uint64_t m_total = 0;
};

uint64_t fastDigest(const unsigned char *data, uint64_t size);

} // namespace orvik
