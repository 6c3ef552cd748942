#pragma once

#include "FlexEntry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace flexible_container {

// The entries of a flex container in insertion order (on load, archive order), and
// their gzip-compressed ustar form.
class FlexEntryList
{
public:
    // -1 when no entry has that name (exact, case-sensitive).
    int32_t indexOf(const std::string &name) const;
    // Later entries move up by one.
    bool remove(const std::string &name);
    // Appends a new name; an existing one is overwritten in place when `replace` is set,
    // else nothing changes (false).
    bool addOrReplace(const FlexEntry &entry, bool replace);

    // Throws FlexContainerException when an entry cannot be packed.
    std::vector<unsigned char> toTarGz() const;
    // Limits of a container's unpacked entries: far above what any real container holds,
    // they still stop an archive that unpacks without end (a gzip bomb).
    static constexpr uint64_t maxDataSize = uint64_t(256) << 20;
    static constexpr size_t maxEntries = 100000;

    // Replaces the entries with those of a gzip-compressed tar archive. False when the
    // input is no such archive; throws FlexContainerException when it is one but damaged,
    // or when it exceeds the limits above. Either failure leaves no entries. An empty
    // input leaves the entries as they are.
    bool fromTarGz(const unsigned char *bytes, size_t size);

    // Whether the entries stay within the limits that fromTarGz accepts.
    bool withinLimits() const;

    bool operator==(const FlexEntryList &other) const { return m_entries == other.m_entries; }
    bool operator!=(const FlexEntryList &other) const { return !(*this == other); }

    // The sum of the entries' data lengths.
    uint64_t dataSize() const;

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const FlexEntry &operator[](size_t index) const { return m_entries[index]; }
    std::vector<FlexEntry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<FlexEntry>::const_iterator end() const { return m_entries.end(); }
    void clear() { m_entries.clear(); }

private:
    std::vector<FlexEntry> m_entries;
};

} // namespace flexible_container
