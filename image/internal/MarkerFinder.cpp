#include "MarkerFinder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace orvik {

MarkerFinder::MarkerFinder(std::vector<std::string> markers) : m_markers(std::move(markers))
{
    if (m_markers.empty())
        throw std::invalid_argument("MarkerFinder needs markers");
    const auto bySize = [](const auto &a, const auto &b) { return a.size() < b.size(); };
    const size_t shortest = std::min_element(m_markers.begin(), m_markers.end(), bySize)->size();
    m_longest = std::max_element(m_markers.begin(), m_markers.end(), bySize)->size();
    if (shortest < 2 || shortest - 1 > std::numeric_limits<uint16_t>::max())
        throw std::invalid_argument("MarkerFinder marker length out of range");
    m_stride = shortest - 1;

    // A marker starting at p holds exactly one looked-up position, p + offset with the
    // offset below the stride, and its block there is one of these.
    for (size_t i = 0; i < m_markers.size(); ++i) {
        const auto *bytes = reinterpret_cast<const unsigned char *>(m_markers[i].data());
        for (size_t offset = 0; offset < m_stride; ++offset) {
            const uint16_t here = block(bytes + offset);
            m_candidates.push_back({here, uint16_t(offset), uint32_t(i)});
            m_blocks[here >> 6] |= uint64_t(1) << (here & 63);
        }
    }
    // The larger the offset, the earlier the marker starts.
    std::sort(m_candidates.begin(), m_candidates.end(), [](const Candidate &a, const Candidate &b) {
        return std::make_tuple(a.block, b.offset, a.marker) < std::make_tuple(b.block, a.offset, b.marker);
    });
    for (size_t high = 0, i = 0; high <= 256; ++high) {
        while (i < m_candidates.size() && size_t(m_candidates[i].block >> 8) < high)
            ++i;
        m_firstOfHighByte[high] = uint32_t(i);
    }
}

void MarkerFinder::findAll(const unsigned char *data, uint64_t size, uint64_t from, uint64_t to,
                           std::vector<Occurrence> &found) const
{
    if (size <= m_stride)
        return;
    to = std::min(to, size - m_stride);
    if (from >= to)
        return;
    // The looked-up positions of the markers beginning in [from, to); each has its next
    // byte in the buffer. Four at a time, so that the processor has several lookups in
    // flight; hits are rare.
    const uint64_t end = std::min(to + m_stride - 1, size - 1);
    const uint64_t stride = m_stride;
    uint64_t at = from;
    for (; at + 3 * stride < end; at += 4 * stride) {
        const bool hit0 = mayHold(block(data + at));
        const bool hit1 = mayHold(block(data + at + stride));
        const bool hit2 = mayHold(block(data + at + 2 * stride));
        const bool hit3 = mayHold(block(data + at + 3 * stride));
        if (!(hit0 | hit1 | hit2 | hit3))
            continue;
        if (hit0)
            check(data, size, from, to, at, found);
        if (hit1)
            check(data, size, from, to, at + stride, found);
        if (hit2)
            check(data, size, from, to, at + 2 * stride, found);
        if (hit3)
            check(data, size, from, to, at + 3 * stride, found);
    }
    for (; at < end; at += stride) {
        if (mayHold(block(data + at)))
            check(data, size, from, to, at, found);
    }
}

// Markers that may start at up to a stride before `at`, earliest first, so that the finds
// of successive positions ascend.
void MarkerFinder::check(const unsigned char *data, uint64_t size, uint64_t from, uint64_t to, uint64_t at,
                         std::vector<Occurrence> &found) const
{
    const uint16_t here = block(data + at);
    const auto first = m_candidates.begin() + m_firstOfHighByte[here >> 8];
    const auto last = m_candidates.begin() + m_firstOfHighByte[(here >> 8) + 1];
    const auto byBlock = [](const Candidate &candidate, uint16_t value) { return candidate.block < value; };
    for (auto it = std::lower_bound(first, last, here, byBlock); it != last && it->block == here; ++it) {
        if (it->offset > at)
            continue;
        const uint64_t start = at - it->offset;
        const std::string &marker = m_markers[it->marker];
        if (start >= from && start < to && marker.size() <= size - start
            && std::memcmp(data + start, marker.data(), marker.size()) == 0)
            found.push_back({it->marker, start});
    }
}

} // namespace orvik
