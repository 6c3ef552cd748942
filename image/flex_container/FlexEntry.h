#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct archive;
struct archive_entry;

namespace flexible_container {

// One file or directory of the flex container's payload.
class FlexEntry
{
public:
    // The libarchive file-type values.
    static constexpr uint32_t regularFile = 0x8000;
    static constexpr uint32_t directory = 0x4000;

    FlexEntry() = default;
    // A regular file, modified now.
    FlexEntry(std::string name, std::vector<unsigned char> data, uint16_t permissions);
    // A directory, modified now.
    FlexEntry(std::string name, uint16_t permissions);

    const std::string &name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    uint16_t permissions() const { return m_permissions; }
    void setPermissions(uint16_t permissions) { m_permissions = permissions; }
    int64_t mtime() const { return m_mtime; }
    uint32_t fileType() const { return m_fileType; }
    const std::vector<unsigned char> &data() const { return m_data; }
    // The path a symbolic link points to, or the entry a hard link shares its file with;
    // empty for other entries.
    const std::string &linkTarget() const { return m_linkTarget; }
    bool isHardLink() const { return m_hardLink; }
    std::string contentsAsString() const;

    // Replaces a file's data and makes it modified now; a directory has no data (false).
    bool setContents(std::vector<unsigned char> data);

    bool operator==(const FlexEntry &other) const;
    bool operator!=(const FlexEntry &other) const { return !(*this == other); }

    // Fills the entry from the archive's current header and its data. False when the
    // data cannot be read or are larger than maxSize.
    bool readFromArchive(archive *reader, archive_entry *header, uint64_t maxSize);

    // Appends header and data to the archive. Throws FlexContainerException.
    void writeToArchive(archive *writer) const;

private:
    std::string m_name;
    uint16_t m_permissions = 0;
    int64_t m_mtime = 0;
    uint32_t m_fileType = regularFile;
    std::vector<unsigned char> m_data;
    std::string m_linkTarget;
    bool m_hardLink = false;
};

} // namespace flexible_container
