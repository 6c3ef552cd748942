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
    if (from >= to)
        return;
    // Each step waits for the table entry the previous one chose, so one scan leaves the
    // processor idle most of the time; a few lanes over separate stretches of the range,
    // stepped in turn, are several times faster. Their finds, joined in lane order, ascend.
    constexpr uint64_t laneCount = 4;
    struct Lane
    {
        uint64_t last; // the last byte of the lane's current window
        uint64_t end;  // where `last` stands once every window of the stretch is seen
        std::vector<Occurrence> found;
    };
    std::array<Lane, laneCount> lanes;
    const uint64_t stretch = (to - from + laneCount - 1) / laneCount;
    for (uint64_t i = 0; i < laneCount; ++i) {
        const uint64_t begin = std::min(to, from + i * stretch);
        lanes[i].last = begin + m_window - 1;
        lanes[i].end = std::min(to, begin + stretch) + m_window - 1;
    }
    for (bool busy = true; busy;) {
        busy = false;
        for (Lane &lane : lanes) {
            if (lane.last < lane.end) {
                lane.last = step(data, size, lane.last, lane.found);
                busy = true;
            }
        }
    }
    for (const Lane &lane : lanes)
        found.insert(found.end(), lane.found.begin(), lane.found.end());
}

// A shift never skips a window in which a marker begins.
uint64_t MarkerFinder::step(const unsigned char *data, uint64_t size, uint64_t last,
                            std::vector<Occurrence> &found) const
{
    const uint16_t here = block(data + last - 1);
    const uint8_t shift = m_shift[here];
    if (shift > 0)
        return last + shift;
    const uint64_t start = last + 1 - m_window;
    for (size_t i = 0; i < m_markers.size(); ++i) {
        const std::string &marker = m_markers[i];
        if (m_lastBlocks[i] == here && marker.size() <= size - start
            && std::memcmp(data + start, marker.data(), marker.size()) == 0)
            found.push_back({i, start});
    }
    return last + 1;
}

} // namespace orvik
