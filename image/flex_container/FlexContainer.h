#pragma once

#include "FlexEntryList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace flexible_container {

// A fixed-size block inside the image that carries named files: a 256-byte text header
// (start marker, payload size, SHA-256 of the payload, "tar.gz", creator), the payload
// (a gzip-compressed ustar archive), a filler of spaces, the end marker and a line feed.
// Its size is fixed by the block it was loaded from, since the image section cannot grow.
//
// In the image the block's first 64 bytes are the section's start marker: the section's
// data (Image::sectionData) include both markers and load as a block, and a saved block
// goes back into the section without its first and last 64 bytes. Its last kept byte is
// the first byte of its own end marker, right before the image's end marker.
class FlexContainer
{
public:
    FlexContainer();

    // Parses the header, verifies and unpacks the payload; the block's length becomes the
    // total size. False when the payload is no gzip-compressed tar archive. Throws
    // FlexContainerException for a block too small, a damaged header or payload, or
    // unpacked entries beyond FlexEntryList's limits.
    bool load(const std::vector<unsigned char> &bytes);

    // The block, exactly totalSize() bytes long. Entries unchanged since the load keep
    // the payload they came in, byte for byte. Throws FlexContainerFullException when the
    // entries do not fit (packed, or unpacked beyond the limits load accepts), and
    // FlexContainerException when they cannot be packed.
    std::vector<unsigned char> save() const;

    // Adds a regular file with permissions 0664, modified now, in place of one of the same name.
    bool addFile(const std::string &name, const std::vector<unsigned char> &bytes);
    bool removeFile(const std::string &name);
    bool contains(const std::string &name) const;
    std::vector<std::string> fileNames() const;
    const FlexEntryList &entries() const { return m_entries; }
    uint64_t totalSize() const { return m_totalSize; }

    // Prints the header and footer fields to standard output.
    void dump() const;

    // False, with the reason on standard error, when the block cannot be built or written.
    bool saveToFile(const std::string &path) const;
    // Throws FlexContainerException, also when the file cannot be read.
    bool loadFromFile(const std::string &path);
    // False when the file cannot be read.
    bool addFileFromDisk(const std::string &diskPath, const std::string &name);

private:
    void parseHeader(const unsigned char *header, uint64_t payloadRoom);
    bool loadPayload(const unsigned char *payload);
    std::string headerText(uint64_t payloadSize, const std::string &checksum) const;

    std::string m_startMarker;
    std::string m_endMarker;
    uint64_t m_payloadSize = 0;
    std::string m_checksum;
    std::string m_type;
    std::string m_createdBy;
    uint64_t m_totalSize;
    // A block read from its image section ends with the end marker: the line feed that
    // follows it lies outside the section. Such a block is saved the same way, so that it
    // fits its section whole and a block without filler saves at all.
    bool m_endsWithLineFeed = true;
    FlexEntryList m_entries;
    // The entries as loaded, and the payload they came in.
    FlexEntryList m_loadedEntries;
    std::vector<unsigned char> m_loadedPayload;
    // What the header's checksum line records of the payload.
    std::function<std::string(const std::vector<unsigned char> &)> m_checksumFunction;
};

} // namespace flexible_container
