/*
 * Keeps entries in a vector searched by name and converts them to and from a gzip-compressed ustar
 * archive held in memory, through libarchive. toTarGz sends every entry through writeToArchive
 * into a byte vector by a write callback. fromTarGz reads headers one by one, charging each
 * entry's data against maxDataSize and its count against maxEntries. withinLimits applies the same
 * limits before a save, so a saved list also loads again.
 */
#include "FlexEntryList.h"
#include "FlexContainerException.h"

#include <algorithm>
#include <archive.h>
#include <memory>

namespace flexible_container {

namespace {

// These deleters free the writer and reader on every exit, also when writeToArchive or a failed
// step throws.
struct WriterFree
{
    void operator()(archive *writer) const { archive_write_free(writer); }
};
struct ReaderFree
{
    void operator()(archive *reader) const { archive_read_free(reader); }
};
using Writer = std::unique_ptr<archive, WriterFree>;
using Reader = std::unique_ptr<archive, ReaderFree>;

// Write callback for archive_write_open: it appends each compressed chunk to the vector passed as
// client data and reports the whole chunk as taken.
la_ssize_t appendToVector(archive *, void *sink, const void *buffer, size_t length)
{
    auto *bytes = static_cast<std::vector<unsigned char> *>(sink);
    const auto *begin = static_cast<const unsigned char *>(buffer);
    bytes->insert(bytes->end(), begin, begin + length);
    return la_ssize_t(length);
}

[[noreturn]] void throwArchiveError(archive *writer, const char *step, int status)
{
    const char *reason = archive_error_string(writer);
    throw FlexContainerException(std::string("Flex Container: ") + step + " returned " + std::to_string(status) + ": "
                                 + (reason ? reason : "unknown error"));
}

} // namespace

// A linear search; with duplicate names the first match is found.
int32_t FlexEntryList::indexOf(const std::string &name) const
{
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const FlexEntry &entry) { return entry.name() == name; });
    return it == m_entries.end() ? -1 : int32_t(it - m_entries.begin());
}

bool FlexEntryList::remove(const std::string &name)
{
    const int32_t index = indexOf(name);
    if (index < 0)
        return false;
    m_entries.erase(m_entries.begin() + index);
    return true;
}

bool FlexEntryList::addOrReplace(const FlexEntry &entry, bool replace)
{
    const int32_t index = indexOf(entry.name());
    if (index < 0) {
        m_entries.push_back(entry);
        return true;
    }
    if (!replace)
        return false;
    FlexEntry &existing = m_entries[size_t(index)];
    // The same file again keeps its entry, time included, so that a save without edits
    // changes no byte.
    if (existing.fileType() == entry.fileType() && existing.data() == entry.data()
        && existing.linkTarget() == entry.linkTarget() && existing.isHardLink() == entry.isHardLink())
        return true;
    // The whole entry is replaced, its permissions and time included.
    existing = entry;
    return true;
}

std::vector<unsigned char> FlexEntryList::toTarGz() const
{
    std::vector<unsigned char> bytes;
    Writer writer(archive_write_new());
    // Each setup step runs only after the previous one succeeded; whichever fails first is
    // reported under the name archive_write_open.
    int status = archive_write_add_filter_gzip(writer.get());
    if (status == ARCHIVE_OK)
        status = archive_write_set_format_ustar(writer.get());
    // Padding the compressed stream to a full 10240-byte block would only waste room.
    if (status == ARCHIVE_OK)
        status = archive_write_set_bytes_in_last_block(writer.get(), 1);
    // A time stamp in the gzip header would make every save of the same entries differ.
    if (status == ARCHIVE_OK)
        status = archive_write_set_options(writer.get(), "gzip:!timestamp");
    if (status == ARCHIVE_OK)
        status = archive_write_open(writer.get(), &bytes, nullptr, appendToVector, nullptr);
    if (status != ARCHIVE_OK)
        throwArchiveError(writer.get(), "archive_write_open", status);

    // Entries are written in list order.
    for (const FlexEntry &entry : m_entries)
        entry.writeToArchive(writer.get());

    // Closing flushes the compressor; a failure here would leave a truncated payload.
    status = archive_write_close(writer.get());
    if (status != ARCHIVE_OK)
        throwArchiveError(writer.get(), "archive_write_close", status);
    return bytes;
}

bool FlexEntryList::fromTarGz(const unsigned char *bytes, size_t size)
{
    if (size == 0)
        return true;
    // Cleared before the format check, so a non-archive input also leaves no entries.
    m_entries.clear();

    Reader reader(archive_read_new());
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_format_tar(reader.get());
    // Filter 0 must be gzip, so a plain uncompressed tar archive is refused with false.
    if (archive_read_open_memory(reader.get(), bytes, size) != ARCHIVE_OK
        || archive_filter_code(reader.get(), 0) != ARCHIVE_FILTER_GZIP)
        return false;

    // Entries gather in a local vector and are moved in only after the last header; a throw leaves
    // m_entries empty.
    std::vector<FlexEntry> entries;
    uint64_t room = maxDataSize;
    for (;;) {
        archive_entry *header = nullptr;
        const int status = archive_read_next_header(reader.get(), &header);
        if (status == ARCHIVE_EOF)
            break;
        // A warning still delivers a usable entry; anything worse leaves the rest unknown.
        FlexEntry entry;
        // The count is checked before reading: the 100001st header throws.
        if ((status != ARCHIVE_OK && status != ARCHIVE_WARN) || entries.size() >= maxEntries
            || !entry.readFromArchive(reader.get(), header, room))
            throw FlexContainerException("Flex Container: Corrupted payload");
        room -= entry.data().size();
        entries.push_back(std::move(entry));
    }
    m_entries = std::move(entries);
    return true;
}

bool FlexEntryList::withinLimits() const
{
    // Links and directories add nothing to the data size, only to the count.
    return m_entries.size() <= maxEntries && dataSize() <= maxDataSize;
}

uint64_t FlexEntryList::dataSize() const
{
    uint64_t total = 0;
    for (const FlexEntry &entry : m_entries)
        total += entry.data().size();
    return total;
}

} // namespace flexible_container
