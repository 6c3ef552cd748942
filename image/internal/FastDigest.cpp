#include "FastDigest.h"

#include <algorithm>
#include <cstring>

namespace orvik {

namespace {

constexpr uint64_t prime1 = 11400714785074694791ull;
constexpr uint64_t prime2 = 14029467366897019727ull;
constexpr uint64_t prime3 = 1609587929392839161ull;
constexpr uint64_t prime4 = 9650029242287828579ull;
constexpr uint64_t prime5 = 2870177450012600261ull;

inline uint64_t rotl(uint64_t value, int bits)
{
    return (value << bits) | (value >> (64 - bits));
}

inline uint64_t read64(const unsigned char *at)
{
    uint64_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

inline uint32_t read32(const unsigned char *at)
{
    uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

inline uint64_t round(uint64_t accumulator, uint64_t input)
{
    return rotl(accumulator + input * prime2, 31) * prime1;
}

inline uint64_t merge(uint64_t accumulator, uint64_t lane)
{
    return (accumulator ^ round(0, lane)) * prime1 + prime4;
}

} // namespace

FastDigest::FastDigest()
    : m_lanes{prime1 + prime2, prime2, 0, 0 - prime1}
{
}

// Four independent lanes keep the multipliers busy side by side.
inline void FastDigest::stripe(const unsigned char *at)
{
    m_lanes[0] = round(m_lanes[0], read64(at));
    m_lanes[1] = round(m_lanes[1], read64(at + 8));
    m_lanes[2] = round(m_lanes[2], read64(at + 16));
    m_lanes[3] = round(m_lanes[3], read64(at + 24));
}

void FastDigest::update(const unsigned char *data, uint64_t size)
{
    m_total += size;
    if (m_pendingSize > 0) {
        const uint64_t taken = std::min(size, 32 - m_pendingSize);
        std::memcpy(m_pending + m_pendingSize, data, taken);
        m_pendingSize += taken;
        data += taken;
        size -= taken;
        if (m_pendingSize < 32)
            return;
        stripe(m_pending);
        m_pendingSize = 0;
    }
    for (; size >= 32; data += 32, size -= 32)
        stripe(data);
    std::memcpy(m_pending, data, size);
    m_pendingSize = size;
}

uint64_t FastDigest::finish() const
{
    uint64_t hash;
    if (m_total >= 32) {
        hash = rotl(m_lanes[0], 1) + rotl(m_lanes[1], 7) + rotl(m_lanes[2], 12) + rotl(m_lanes[3], 18);
        for (uint64_t lane : m_lanes)
            hash = merge(hash, lane);
    } else {
        hash = prime5;
    }
    hash += m_total;
    const unsigned char *at = m_pending;
    const unsigned char *const end = m_pending + m_pendingSize;
    for (; at + 8 <= end; at += 8)
        hash = rotl(hash ^ round(0, read64(at)), 27) * prime1 + prime4;
    if (at + 4 <= end) {
        hash = rotl(hash ^ (uint64_t(read32(at)) * prime1), 23) * prime2 + prime3;
        at += 4;
    }
    for (; at < end; ++at)
        hash = rotl(hash ^ (*at * prime5), 11) * prime1;
    hash ^= hash >> 33;
    hash *= prime2;
    hash ^= hash >> 29;
    hash *= prime3;
    hash ^= hash >> 32;
    return hash;
}

uint64_t fastDigest(const unsigned char *data, uint64_t size)
{
    FastDigest digest;
    digest.update(data, size);
    return digest.finish();
}

} // namespace orvik
