#include "MarkerFinder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace orvik {

namespace {

// Each shift depends on the byte that the previous shift reached, so one scan waits
// on memory at every step; interleaving independent scans of separate stretches of the
// buffer keeps several loads in flight.
constexpr size_t laneCount = 8;

struct Lane
{
    uint64_t last; // the last byte of the window under test
    uint64_t end;  // first value of `last` that belongs to the next lane
};

} // namespace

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
    if (size < m_window)
        return found;

    // Lanes take consecutive stretches of window starts. Within a lane windows are tested
    // in ascending order and a shift never skips a window in which a marker begins, so a
    // marker's first occurrence is the first hit in the lowest lane that has one.
    const uint64_t starts = size - m_window + 1;
    const uint64_t stretch = (starts + laneCount - 1) / laneCount;
    Lane lanes[laneCount];
    for (size_t i = 0; i < laneCount; ++i) {
        const uint64_t first = std::min(starts, i * stretch);
        lanes[i] = {first + m_window - 1, std::min(starts, first + stretch) + m_window - 1};
    }
    std::vector<size_t> foundInLane(m_markers.size(), laneCount);

    const auto test = [&](size_t lane, uint64_t last, uint16_t here) {
        const uint64_t start = last + 1 - m_window;
        for (size_t i = 0; i < m_markers.size(); ++i) {
            const std::string &marker = m_markers[i];
            if (foundInLane[i] <= lane || m_lastBlocks[i] != here || marker.size() > size - start
                || std::memcmp(data + start, marker.data(), marker.size()) != 0)
                continue;
            found[i] = start;
            foundInLane[i] = lane;
        }
        // A lane is done once every marker has an occurrence no later lane can precede.
        for (size_t later = lane; later < laneCount; ++later) {
            if (*std::max_element(foundInLane.begin(), foundInLane.end()) <= later)
                lanes[later].last = lanes[later].end;
        }
    };

    for (bool active = true; active;) {
        active = false;
        for (size_t i = 0; i < laneCount; ++i) {
            Lane &lane = lanes[i];
            if (lane.last >= lane.end)
                continue;
            active = true;
            const uint16_t here = block(data + lane.last - 1);
            const uint8_t shift = m_shift[here];
            if (shift > 0) {
                lane.last += shift;
            } else {
                const uint64_t last = lane.last++;
                test(i, last, here);
            }
        }
    }
    return found;
}

} // namespace orvik
