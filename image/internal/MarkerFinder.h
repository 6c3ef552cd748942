#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvik {

// Finds every occurrence of a fixed set of byte strings in one pass over a buffer
// (Wu-Manber: a shift table on two-byte blocks lets the scan skip most bytes of a large
// image, whatever the number of markers).
class MarkerFinder
{
public:
    struct Occurrence
    {
        size_t marker;     // index into the markers as given
        uint64_t position; // of the marker's first byte
        bool operator==(const Occurrence &other) const
        {
            return marker == other.marker && position == other.position;
        }
    };

    // Every marker must be at least two bytes long.
    explicit MarkerFinder(std::vector<std::string> markers);

    const std::vector<std::string> &markers() const { return m_markers; }
    size_t longestMarker() const { return m_longest; }

    // Appends the occurrences that lie wholly in data[0, size) and begin in [from, to),
    // in ascending position.
    void findAll(const unsigned char *data, uint64_t size, uint64_t from, uint64_t to,
                 std::vector<Occurrence> &found) const;

private:
    static uint16_t block(const unsigned char *at) { return uint16_t(at[0] << 8 | at[1]); }
    // Looks at the window ending at `last` and returns where the next window ends.
    uint64_t step(const unsigned char *data, uint64_t size, uint64_t last, std::vector<Occurrence> &found) const;

    std::vector<std::string> m_markers;
    std::vector<uint16_t> m_lastBlocks; // each marker's block ending at the window's last byte
    size_t m_window = 0;                // the shortest marker's length
    size_t m_longest = 0;
    std::array<uint8_t, 65536> m_shift{};
};

} // namespace orvik
