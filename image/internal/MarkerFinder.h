#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

// Finds the first occurrence of each of a fixed set of byte strings in one pass over a
// buffer (Wu-Manber: a shift table on two-byte blocks lets the scan skip most bytes of
// a large image, whatever the number of markers).
class MarkerFinder
{
public:
    // Every marker must be at least two bytes long.
    explicit MarkerFinder(std::vector<std::string> markers);

    // The position of each marker's first occurrence, in the order the markers were given.
    std::vector<std::optional<uint64_t>> findFirst(const unsigned char *data, uint64_t size) const;

private:
    static uint16_t block(const unsigned char *at) { return uint16_t(at[0] << 8 | at[1]); }

    std::vector<std::string> m_markers;
    std::vector<uint16_t> m_lastBlocks; // each marker's block ending at the window's last byte
    size_t m_window = 0;                // the shortest marker's length
    std::array<uint8_t, 65536> m_shift{};
};

} // namespace orvik
