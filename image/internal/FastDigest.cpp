#include "FastDigest.h"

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

uint64_t fastDigest(const unsigned char *data, uint64_t size)
{
    const unsigned char *at = data;
    const unsigned char *const end = data + size;
    uint64_t hash;
    if (size >= 32) {
        // Four independent lanes keep the multipliers busy side by side.
        uint64_t lanes[4] = {prime1 + prime2, prime2, 0, 0 - prime1};
        for (const unsigned char *const last = end - 32; at <= last; at += 32) {
            lanes[0] = round(lanes[0], read64(at));
            lanes[1] = round(lanes[1], read64(at + 8));
            lanes[2] = round(lanes[2], read64(at + 16));
            lanes[3] = round(lanes[3], read64(at + 24));
        }
        hash = rotl(lanes[0], 1) + rotl(lanes[1], 7) + rotl(lanes[2], 12) + rotl(lanes[3], 18);
        for (uint64_t lane : lanes)
            hash = merge(hash, lane);
    } else {
        hash = prime5;
    }
    hash += size;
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

} // namespace orvik
