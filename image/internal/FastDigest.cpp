#include "FastDigest.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvik {

namespace {

constexpr uint64_t prime1 = 11400714785074694791ull;
constexpr uint64_t prime2 = 14029467366897019727ull;
constexpr uint64_t prime3 = 1609587929392839161ull;
constexpr uint64_t prime32 = 2654435761ull;

// Stripes between two scrambles of the lanes; each stripe of a block meets its own part of
// the key, so that stripes that change places change the digest.
constexpr uint64_t stripesPerBlock = 16;
constexpr size_t keySize = FastDigest::stripeSize + 8 * stripesPerBlock;

constexpr std::array<unsigned char, keySize> makeKey()
{
    std::array<unsigned char, keySize> key{};
    uint64_t state = 0x9e3779b97f4a7c15ull;
    for (size_t i = 0; i < keySize; ++i) {
        state += 0x9e3779b97f4a7c15ull;
        uint64_t mixed = state;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ull;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebull;
        key[i] = static_cast<unsigned char>(mixed ^ (mixed >> 31));
    }
    return key;
}

constexpr std::array<unsigned char, keySize> key = makeKey();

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

// Each lane takes the product of its keyed word's halves and the plain word of its
// neighbour: a changed word always changes its neighbour's lane by exactly the change.
inline void accumulate(uint64_t *lanes, const unsigned char *data, const unsigned char *stripeKey)
{
    for (int i = 0; i < 8; ++i) {
        const uint64_t word = read64(data + 8 * i);
        const uint64_t keyed = word ^ read64(stripeKey + 8 * i);
        lanes[i ^ 1] += word;
        lanes[i] += (keyed & 0xffffffffu) * (keyed >> 32);
    }
}

// Keeps the lanes' high bits flowing into the low ones the multiplies read; a bijection,
// so no change in a lane is lost.
inline void scramble(uint64_t *lanes)
{
    const unsigned char *const blockKey = key.data() + keySize - FastDigest::stripeSize;
    for (int i = 0; i < 8; ++i) {
        uint64_t lane = lanes[i];
        lane ^= lane >> 47;
        lane ^= read64(blockKey + 8 * i);
        lanes[i] = lane * prime32;
    }
}

// Takes whole stripes, `stripeInBlock` counting where the block stands: word by word where
// the processor has no vectors, else several lanes at a time in registers, with the same
// result.
using StripesFunction = void (*)(uint64_t *lanes, const unsigned char *data, uint64_t stripes, uint64_t &stripeInBlock);

#if !defined(__SSE2__)
void plainStripes(uint64_t *lanes, const unsigned char *data, uint64_t stripes, uint64_t &stripeInBlock)
{
    for (; stripes > 0; --stripes, data += FastDigest::stripeSize) {
        accumulate(lanes, data, key.data() + 8 * stripeInBlock);
        if (++stripeInBlock == stripesPerBlock) {
            scramble(lanes);
            stripeInBlock = 0;
        }
    }
}
#else
void sse2Stripes(uint64_t *lanes, const unsigned char *data, uint64_t stripes, uint64_t &stripeInBlock)
{
    __m128i acc[4];
    for (int i = 0; i < 4; ++i)
        acc[i] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(lanes + 2 * i));
    for (; stripes > 0; --stripes, data += FastDigest::stripeSize) {
        const unsigned char *const stripeKey = key.data() + 8 * stripeInBlock;
        for (int i = 0; i < 4; ++i) {
            const __m128i word = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + 16 * i));
            const __m128i keyed =
                _mm_xor_si128(word, _mm_loadu_si128(reinterpret_cast<const __m128i *>(stripeKey + 16 * i)));
            const __m128i product = _mm_mul_epu32(keyed, _mm_srli_epi64(keyed, 32));
            const __m128i swapped = _mm_shuffle_epi32(word, _MM_SHUFFLE(1, 0, 3, 2));
            acc[i] = _mm_add_epi64(acc[i], _mm_add_epi64(product, swapped));
        }
        if (++stripeInBlock == stripesPerBlock) {
            for (int i = 0; i < 4; ++i)
                _mm_storeu_si128(reinterpret_cast<__m128i *>(lanes + 2 * i), acc[i]);
            scramble(lanes);
            for (int i = 0; i < 4; ++i)
                acc[i] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(lanes + 2 * i));
            stripeInBlock = 0;
        }
    }
    for (int i = 0; i < 4; ++i)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(lanes + 2 * i), acc[i]);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void avx2Stripes(uint64_t *lanes, const unsigned char *data, uint64_t stripes,
                                                 uint64_t &stripeInBlock)
{
    __m256i acc[2];
    for (int i = 0; i < 2; ++i)
        acc[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(lanes + 4 * i));
    for (; stripes > 0; --stripes, data += FastDigest::stripeSize) {
        const unsigned char *const stripeKey = key.data() + 8 * stripeInBlock;
        for (int i = 0; i < 2; ++i) {
            const __m256i word = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + 32 * i));
            const __m256i keyed =
                _mm256_xor_si256(word, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(stripeKey + 32 * i)));
            const __m256i product = _mm256_mul_epu32(keyed, _mm256_srli_epi64(keyed, 32));
            const __m256i swapped = _mm256_shuffle_epi32(word, _MM_SHUFFLE(1, 0, 3, 2));
            acc[i] = _mm256_add_epi64(acc[i], _mm256_add_epi64(product, swapped));
        }
        if (++stripeInBlock == stripesPerBlock) {
            for (int i = 0; i < 2; ++i)
                _mm256_storeu_si256(reinterpret_cast<__m256i *>(lanes + 4 * i), acc[i]);
            scramble(lanes);
            for (int i = 0; i < 2; ++i)
                acc[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(lanes + 4 * i));
            stripeInBlock = 0;
        }
    }
    for (int i = 0; i < 2; ++i)
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(lanes + 4 * i), acc[i]);
}
#endif

StripesFunction chooseStripes()
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (__builtin_cpu_supports("avx2"))
        return avx2Stripes;
#endif
#if defined(__SSE2__)
    return sse2Stripes;
#else
    return plainStripes;
#endif
}

// Chosen on first use, so that a digest taken while static objects are made works too.
StripesFunction stripesOf()
{
    static const StripesFunction chosen = chooseStripes();
    return chosen;
}

} // namespace

FastDigest::FastDigest()
    : m_lanes{prime32, prime1, prime2, prime3, prime2 + prime1, prime1 - prime3, prime32 * 3, prime3 ^ prime2}
{
}

void FastDigest::update(const unsigned char *data, uint64_t size)
{
    m_total += size;
    if (m_pendingSize > 0) {
        const uint64_t taken = std::min(size, stripeSize - m_pendingSize);
        std::memcpy(m_pending + m_pendingSize, data, taken);
        m_pendingSize += taken;
        data += taken;
        size -= taken;
        if (m_pendingSize < stripeSize)
            return;
        stripesOf()(m_lanes, m_pending, 1, m_stripesInBlock);
        m_pendingSize = 0;
    }
    const uint64_t stripes = size / stripeSize;
    stripesOf()(m_lanes, data, stripes, m_stripesInBlock);
    data += stripes * stripeSize;
    size -= stripes * stripeSize;
    std::memcpy(m_pending, data, size);
    m_pendingSize = size;
}

// The last, partial stripe is taken padded with zeros; the length, mixed in too, tells
// such bytes from real zeros.
uint64_t FastDigest::finish() const
{
    uint64_t lanes[8];
    std::copy(std::begin(m_lanes), std::end(m_lanes), lanes);
    if (m_pendingSize > 0) {
        unsigned char last[stripeSize] = {};
        std::memcpy(last, m_pending, m_pendingSize);
        accumulate(lanes, last, key.data() + 8 * m_stripesInBlock);
    }
    // Each step is a bijection of the lane it takes in.
    uint64_t hash = m_total * prime1;
    for (uint64_t lane : lanes)
        hash = rotl(hash ^ (lane * prime2), 31) * prime1 + prime3;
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
