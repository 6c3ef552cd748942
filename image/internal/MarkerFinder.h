#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace orvik {

// Finds every occurrence of a fixed set of byte strings in one pass over a buffer. Every
// occurrence covers one of the positions a stride apart (the stride one less than the
// shortest marker), so only the two-byte block at those positions is looked up, in a table
// of the blocks that begin in the markers' first stride of bytes; the lookups do not
// depend on each other, and a large image passes at memory speed whatever the markers.
class MarkerFinder
{
public:
    struct Occurrence
    {
        size_t marker;     // index into the markers as given
        uint64_t position; // of the marker's first byte
        bool operator==(const Occurrence &other) const { return marker == other.marker && position == other.position; }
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
    // Two bytes in the machine's order: the table is made and read on the same machine.
    static uint16_t block(const unsigned char *at)
    {
        uint16_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    bool mayHold(uint16_t block) const { return (m_blocks[block >> 6] >> (block & 63)) & 1; }
    void check(const unsigned char *data, uint64_t size, uint64_t from, uint64_t to, uint64_t at,
               std::vector<Occurrence> &found) const;

    // Where a block stands in a marker's first stride of bytes.
    struct Candidate
    {
        uint16_t block;
        uint16_t offset;
        uint32_t marker;
    };

    std::vector<std::string> m_markers;
    size_t m_stride = 0;
    size_t m_longest = 0;
    std::array<uint64_t, 65536 / 64> m_blocks{};   // a bit per block some candidate has
    std::vector<Candidate> m_candidates;           // by block, then by starting position
    std::array<uint32_t, 257> m_firstOfHighByte{}; // where the candidates of a block's high byte begin
};

} // namespace orvik
