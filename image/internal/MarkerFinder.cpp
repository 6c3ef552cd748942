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
    m_window = std::min_element(m_markers.begin(), m_markers.end(), [](const auto &a, const auto &b) {
                   return a.size() < b.size();
               })->size();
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

std::vector<std::optional<uint64_t>> MarkerFinder::findFirst(const unsigned char *data, uint64_t size) const
{
    std::vector<std::optional<uint64_t>> found(m_markers.size());
    size_t missing = m_markers.size();
    // Windows are examined in ascending order and a shift never skips a window in which
    // a marker begins, so the first hit of each marker is its first occurrence.
    for (uint64_t last = m_window - 1; last < size;) {
        const uint16_t here = block(data + last - 1);
        const uint8_t shift = m_shift[here];
        if (shift > 0) {
            last += shift;
            continue;
        }
        const uint64_t start = last + 1 - m_window;
        for (size_t i = 0; i < m_markers.size(); ++i) {
            const std::string &marker = m_markers[i];
            if (found[i] || m_lastBlocks[i] != here || marker.size() > size - start
                || std::memcmp(data + start, marker.data(), marker.size()) != 0)
                continue;
            found[i] = start;
            if (--missing == 0)
                return found;
        }
        ++last;
    }
    return found;
}

} // namespace orvik
