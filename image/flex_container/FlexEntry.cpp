/*
 * Holds one archive entry's metadata and data and converts it to and from libarchive headers.
 * FlexEntryList calls readFromArchive for each header while unpacking and writeToArchive for each
 * entry while packing. The modification time is set to now on construction and on changed
 * contents, and taken from the archive on read, so equality, which compares every field, tells
 * unchanged entries from edited ones.
 */
#include "FlexEntry.h"
#include "FlexContainerException.h"

#include <archive.h>
#include <archive_entry.h>
#include <ctime>

namespace flexible_container {

namespace {

// The status passed in is either a libarchive status or the byte count a short write returned.
[[noreturn]] void throwPackingError(archive *writer, const std::string &name, la_ssize_t status)
{
    const char *reason = archive_error_string(writer);
    throw FlexContainerException("Flex Container: Failed to pack item \"" + name + "\" (" + std::to_string(status)
                                 + ": " + (reason ? reason : "unknown error") + ")");
}

} // namespace

FlexEntry::FlexEntry(std::string name, std::vector<unsigned char> data, uint16_t permissions)
    : m_name(std::move(name))
    , m_permissions(permissions)
    , m_mtime(std::time(nullptr))
    , m_fileType(regularFile)
    , m_data(std::move(data))
{
}

FlexEntry::FlexEntry(std::string name, uint16_t permissions)
    : m_name(std::move(name)), m_permissions(permissions), m_mtime(std::time(nullptr)), m_fileType(directory)
{
}

std::string FlexEntry::contentsAsString() const
{
    return {m_data.begin(), m_data.end()};
}

// The time counts too, so the same bytes re-created a second later compare unequal; that is why
// setContents and addOrReplace keep an unchanged entry as it is.
bool FlexEntry::operator==(const FlexEntry &other) const
{
    return m_name == other.m_name && m_permissions == other.m_permissions && m_mtime == other.m_mtime
           && m_fileType == other.m_fileType && m_data == other.m_data && m_linkTarget == other.m_linkTarget
           && m_hardLink == other.m_hardLink;
}

bool FlexEntry::setContents(std::vector<unsigned char> data)
{
    if (m_fileType == directory)
        return false;
    // Unchanged bytes keep their time, so that a save without edits changes no byte.
    if (data == m_data)
        return true;
    m_data = std::move(data);
    m_mtime = std::time(nullptr);
    return true;
}

// The data are cleared first, so every false return leaves the entry without data.
bool FlexEntry::readFromArchive(archive *reader, archive_entry *header, uint64_t maxSize)
{
    const char *name = archive_entry_pathname(header);
    const la_int64_t size = archive_entry_size(header);
    m_data.clear();
    // maxSize is the room left in the list's total: after 200 MiB of earlier entries, an entry may
    // hold at most 56 MiB.
    if (!name || size < 0 || uint64_t(size) > maxSize)
        return false;
    m_name = name;
    m_permissions = uint16_t(archive_entry_perm(header));
    m_mtime = archive_entry_mtime(header);
    m_fileType = uint32_t(archive_entry_filetype(header));
    // A hard link reads with no file type of its own: it names the entry whose file it shares.
    const char *hardLink = archive_entry_hardlink(header);
    const char *symlink = archive_entry_symlink(header);
    m_hardLink = hardLink != nullptr;
    // A hard link wins over a symbolic link; an entry with neither gets an empty target.
    m_linkTarget = hardLink ? hardLink : symlink ? symlink : "";

    m_data.resize(size_t(size));
    // archive_read_data may deliver less than asked, so reading repeats; zero before the full size
    // means the data end early, a negative value an error.
    for (size_t done = 0; done < m_data.size();) {
        const la_ssize_t got = archive_read_data(reader, m_data.data() + done, m_data.size() - done);
        if (got <= 0) {
            m_data.clear();
            return false;
        }
        done += size_t(got);
    }
    return true;
}

void FlexEntry::writeToArchive(archive *writer) const
{
    archive_entry *header = archive_entry_new();
    archive_entry_set_pathname(header, m_name.c_str());
    archive_entry_set_size(header, la_int64_t(m_data.size()));
    archive_entry_set_filetype(header, m_fileType);
    archive_entry_set_perm(header, m_permissions);
    archive_entry_set_mtime(header, m_mtime, 0);
    if (m_hardLink)
        archive_entry_set_hardlink(header, m_linkTarget.c_str());
    else if (!m_linkTarget.empty())
        archive_entry_set_symlink(header, m_linkTarget.c_str());
    const int status = archive_write_header(writer, header);
    archive_entry_free(header);
    // A warning (a name the archive had to adapt) still writes the entry.
    if (status < ARCHIVE_WARN)
        throwPackingError(writer, m_name, status);
    // Directories and links carry no data, so nothing follows their header.
    if (m_data.empty())
        return;
    const la_ssize_t written = archive_write_data(writer, m_data.data(), m_data.size());
    // A short write counts as a failure, like an error.
    if (written != la_ssize_t(m_data.size()))
        throwPackingError(writer, m_name, written);
}

} // namespace flexible_container
