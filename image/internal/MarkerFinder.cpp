#include "MarkerFinder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace orvik {

MarkerFinder::MarkerFinder(std::vector<std::string> markers)
    : m_markers(std::move(markers))
{
    if (m_markers.empty())
        throw std::invalid_argument("MarkerFinder needs markers");
    const auto bySize = [](const auto &a, const auto &b) { return a.size() < b.size(); };
    m_window = std::min_element(m_markers.begin(), m_markers.end(), bySize)->size();
    m_longest = std::max_element(m_markers.begin(), m_markers.end(), bySize)->size();
    if (m_window < 2 || m_window - 1 > std::numeric_limits<uint8_t>::max())
        throw std::invalid_argument("MarkerFinder marker length out of range");

    m_shift.fill(uint8_t(m_window - 1));
    for (const std::string &marker : m_markers) {
        const auto *bytes = reinterpret_cast<const unsigned char *>(marker.data());
        for (size_t end = 1; end < m_window; ++end) {
            uint8_t &shift = m_shift[block(bytes + end - 1)];
            shift = std::min(shift, uint8_t(m_window - 1 - end));
        }
        m_lastBlocks.push_back(block(bytes + m_window - 2));
    }
}

void MarkerFinder::findAll(const unsigned char *data, uint64_t size, uint64_t from, uint64_t to,
                           std::vector<Occurrence> &found) const
{
    if (size < m_window)
        return;
    to = std::min(to, size - m_window + 1);
    // `last` is the last byte of the window that starts at `last + 1 - m_window`; a shift
    // never skips a window in which a marker begins.
    for (uint64_t last = from + m_window - 1; last < to + m_window - 1;) {
        const uint16_t here = block(data + last - 1);
        const uint8_t shift = m_shift[here];
        if (shift > 0) {
            last += shift;
            continue;
        }
        const uint64_t start = last + 1 - m_window;
        for (size_t i = 0; i < m_markers.size(); ++i) {
            const std::string &marker = m_markers[i];
            if (m_lastBlocks[i] == here && marker.size() <= size - start
                && std::memcmp(data + start, marker.data(), marker.size()) == 0)
                found.push_back({i, start});
        }
        ++last;
    }
}

} // namespace orvik
