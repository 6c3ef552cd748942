#include "Image.h"
#include "FastDigest.h"
#include "FileHooks.h"
#include "FileIo.h"
#include "FileReplacement.h"
#include "ImageException.h"
#include "MarkerFinder.h"
#include "ParallelFileReader.h"
#include "SectionKey.h"
#include "SectionMarkers.h"

#include <algorithm>
#include <boost/format.hpp>
#include <cerrno>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace orvik {

namespace {

// Sections without an end marker take this many bytes, their start marker included.
constexpr uint64_t fixedSectionLength = 4096;

// The largest section the product makes is its flex container, a few MiB; a preferences
// document is some tens of KiB. A larger one is no image of the product.
constexpr uint64_t maxSectionSize = uint64_t(256) << 20;

template <typename... Args>
ImageException imageError(ImageException::Cause cause, const char *format, const Args &...args)
{
    boost::format text(format);
    (text % ... % args);
    return ImageException(text.str(), cause);
}

template <typename... Args>
ImageException imageError(const char *format, const Args &...args)
{
    return imageError(ImageException::Cause::Other, format, args...);
}

ImageException::Cause causeOf(const std::error_code &error)
{
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT)
        return ImageException::Cause::NoSpace;
    if (error == std::errc::file_too_large)
        return ImageException::Cause::FileTooLarge;
    return ImageException::Cause::Other;
}

// Where each key's markers sit in the list that the finder searches.
struct MarkerIndex
{
    size_t start;
    std::optional<size_t> end;
};

struct MarkerTable
{
    MarkerFinder finder;
    std::map<int, MarkerIndex> indices;
};

MarkerTable makeMarkerTable()
{
    std::vector<std::string> markers;
    std::map<int, MarkerIndex> indices;
    for (const auto &[key, pair] : sectionMarkers()) {
        MarkerIndex index{markers.size(), std::nullopt};
        markers.push_back(pair.start);
        if (pair.end) {
            index.end = markers.size();
            markers.push_back(*pair.end);
        }
        indices.emplace(key, index);
    }
    return {MarkerFinder(std::move(markers)), std::move(indices)};
}

const MarkerTable &markerTable()
{
    static const MarkerTable table = makeMarkerTable();
    return table;
}

} // namespace

std::shared_ptr<IImage> createImage(const std::string &path, const std::set<int> &keys)
{
    try {
        return std::make_shared<Image>(path, keys);
    } catch (const ImageException &) {
        return nullptr;
    }
}

Image::Image(const std::string &path, const std::set<int> &keys) : m_path(std::filesystem::u8path(path))
{
    std::error_code error;
    const auto type = std::filesystem::status(m_path, error).type();
    if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::none)
        throw imageError("Invalid file name %s\r\n", path);
    if (type != std::filesystem::file_type::regular)
        throw imageError("Regular file expected instead of %s\r\n", path);

    readAndLocate(path);
    // Every section is located while the file is read; the keys asked for need no more.
    (void)keys;
}

// One pass over the file finds the markers and takes a digest of every chunk it read; a
// second reads the few chunks that hold sections again, keeps the sections' bytes and
// takes those chunks' digests without them. The file is closed at the end: nothing holds
// it open between load and save.
void Image::readAndLocate(const std::string &path)
{
    const MarkerFinder &finder = markerTable().finder;
    const uint64_t reach = finder.longestMarker() - 1;
    try {
        const timespec start = timeNow();
        const OpenedFile file = openForReading(m_path);
        if (!S_ISREG(file.status.st_mode))
            throw imageError("Regular file expected instead of %s\r\n", path);
        std::error_code ignored;
        m_origin = {m_path, std::filesystem::is_symlink(m_path, ignored), FileIdentity::of(file.status), start};
        m_layout.size = uint64_t(file.status.st_size);

        std::vector<MarkerFinder::Occurrence> markers;
        std::mutex markersLock;
        const std::vector<uint64_t> digests = readPieces(file.fd.get(), m_layout.size, reach, [&](Chunk &chunk) {
            std::vector<MarkerFinder::Occurrence> found;
            finder.findAll(chunk.data, chunk.size, 0, chunk.end - chunk.begin, found);
            if (found.empty())
                return;
            const std::lock_guard<std::mutex> lock(markersLock);
            for (const MarkerFinder::Occurrence &occurrence : found)
                markers.push_back({occurrence.marker, occurrence.position + chunk.begin});
        });
        std::sort(markers.begin(), markers.end(), [](const auto &a, const auto &b) { return a.position < b.position; });

        for (const auto &entry : sectionMarkers())
            m_sections.emplace(entry.first, locateSection(entry.first, markers));
        refuseEntangledSections(markers);
        reachLoadPoint(LoadPoint::Located);
        keepSectionBytes(file.fd.get(), digests);
    } catch (const std::system_error &) {
        throw imageError("Failed to read file %s\r\n", path);
    } catch (const std::bad_alloc &) {
        throw imageError("Failed to read file %s\r\n", path);
    }
}

void Image::keepSectionBytes(int fd, const std::vector<uint64_t> &chunkDigests)
{
    const uint64_t reach = markerTable().finder.longestMarker() - 1;
    std::vector<SectionContent> places;
    std::vector<std::pair<uint64_t, uint64_t>> kept; // sections with the bytes around them
    for (const auto &[key, section] : m_sections) {
        if (!section)
            continue;
        SectionBytes &bytes = m_bytes[key];
        bytes.data.resize(section->size);
        bytes.before.resize(std::min(section->offset, reach));
        bytes.after.resize(std::min(m_layout.size - section->offset - section->size, reach));
        places.push_back({section->offset, section->size, nullptr, nullptr});
        kept.emplace_back(section->offset - bytes.before.size(), section->offset + section->size + bytes.after.size());
    }
    const auto copyOverlap = [](std::vector<unsigned char> &to, uint64_t at, const unsigned char *chunk, uint64_t begin,
                                uint64_t end) {
        const uint64_t from = std::max(begin, at);
        const uint64_t until = std::min(end, at + to.size());
        if (from < until)
            std::copy(chunk + (from - begin), chunk + (until - begin), to.begin() + std::ptrdiff_t(from - at));
    };

    // Only the chunks that hold a section, or the bytes around one, are read again; in
    // reads as small as the first pass's, since fresh memory costs a page fault per page.
    std::set<uint64_t> again;
    for (const auto &[first, last] : kept) {
        for (uint64_t index = first / imageReadChunk; index * imageReadChunk < last; ++index)
            again.insert(index);
    }
    m_layout.digests = chunkDigests;
    std::vector<unsigned char> chunk(std::min(imageReadChunk, m_layout.size));
    for (const uint64_t index : again) {
        const uint64_t begin = index * imageReadChunk;
        const uint64_t end = std::min(m_layout.size, begin + imageReadChunk);
        readExactly(fd, chunk.data(), begin, end);
        // The sections must come from the bytes the first pass saw.
        if (fastDigest(chunk.data(), end - begin) != chunkDigests[index])
            throw std::system_error(std::make_error_code(std::errc::io_error), "file changed while read");
        for (const auto &[key, section] : m_sections) {
            if (!section)
                continue;
            SectionBytes &bytes = m_bytes[key];
            copyOverlap(bytes.before, section->offset - bytes.before.size(), chunk.data(), begin, end);
            copyOverlap(bytes.data, section->offset, chunk.data(), begin, end);
            copyOverlap(bytes.after, section->offset + section->size, chunk.data(), begin, end);
        }
        blankSections(chunk.data(), begin, end, places);
        m_layout.digests[index] = fastDigest(chunk.data(), end - begin);
    }
    for (auto &[key, bytes] : m_bytes)
        bytes.stored = bytes.data;
}

// A marker inside a section's data, or two sections sharing bytes, mean that a marker
// turned up where the image's maker did not put one (in a certificate, in the container's
// filler): the first occurrence would then open a section that reaches over other
// sections, and writing it would wipe them. A section larger than any the product makes
// is no section of its either, and would cost its size in memory.
void Image::refuseEntangledSections(const std::vector<MarkerFinder::Occurrence> &markers) const
{
    const std::vector<std::string> &texts = markerTable().finder.markers();
    for (const auto &[key, section] : m_sections) {
        if (!section)
            continue;
        if (section->size > maxSectionSize)
            throw imageError("Data section too large, path = \"%s\", key = %d, key_name = %s, size = %d\r\n",
                             m_path.u8string(), key, sectionKeyName(key), section->size);
        const uint64_t end = section->offset + section->size;
        for (const MarkerFinder::Occurrence &marker : markers) {
            if (marker.position < end && marker.position + texts[marker.marker].size() > section->offset)
                throw imageError("Data section holds a section marker, path = \"%s\", key = %d, key_name = %s\r\n",
                                 m_path.u8string(), key, sectionKeyName(key));
        }
        for (const auto &[otherKey, other] : m_sections) {
            if (otherKey != key && other && other->offset < end && section->offset < other->offset + other->size)
                throw imageError("Data sections overlap, path = \"%s\", key = %d, key_name = %s\r\n", m_path.u8string(),
                                 key, sectionKeyName(key));
        }
    }
}

std::filesystem::path Image::path() const
{
    return m_path;
}

std::vector<int> Image::availableSections() const
{
    std::vector<int> keys;
    for (const auto &entry : sectionMarkers()) {
        if (findSection(entry.first))
            keys.push_back(entry.first);
    }
    return keys;
}

std::vector<unsigned char> Image::sectionData(int key) const
{
    if (!findSection(key))
        return {};
    const std::vector<unsigned char> &data = m_bytes.at(key).data;
    // The flex container parses its own markers, so its copy keeps them.
    if (key != FLEXIBLE_CONTAINER)
        return data;
    const SectionMarkers &markers = sectionMarkers().at(key);
    std::vector<unsigned char> marked(markers.start.begin(), markers.start.end());
    marked.insert(marked.end(), data.begin(), data.end());
    marked.insert(marked.end(), markers.end->begin(), markers.end->end());
    return marked;
}

uint64_t Image::sectionSize(int key) const
{
    const std::optional<SectionInfo> &section = findSection(key);
    return section ? section->size : 0;
}

void Image::setSectionData(int key, const std::vector<unsigned char> &data, bool onlyIfFound)
{
    std::optional<SectionInfo> &section = findSection(key);
    if (!section) {
        if (onlyIfFound)
            return;
        throw imageError("Failed to find data section to set data, path = \"%s\", key = %d, key_name = %s\r\n",
                         m_path.u8string(), key, sectionKeyName(key));
    }
    if (data.size() > section->size) {
        throw imageError(ImageException::Cause::DataTooLarge,
                         "Failed to set section data - too large size, path = \"%s\", key = %d, key_name = %s, "
                         "size = %d, section_size = %d\r\n",
                         m_path.u8string(), key, sectionKeyName(key), data.size(), section->size);
    }
    refuseMarkers(key, *section, data);
    SectionBytes &bytes = m_bytes.at(key);
    std::copy(data.begin(), data.end(), bytes.data.begin());
    std::fill(bytes.data.begin() + std::ptrdiff_t(data.size()), bytes.data.end(), 0);
    // Data equal to what the file holds change nothing: a save of them writes nothing.
    section->changed = bytes.data != bytes.stored;
}

void Image::save() const
{
    write(std::nullopt);
}

void Image::saveAs(const std::string &path) const
{
    write(std::filesystem::u8path(path));
}

std::optional<SectionInfo> &Image::findSection(int key) const
{
    // Keys without markers are never found.
    return m_sections.try_emplace(key).first->second;
}

std::optional<SectionInfo> Image::locateSection(int key, const std::vector<MarkerFinder::Occurrence> &markers) const
{
    const MarkerTable &table = markerTable();
    const auto index = table.indices.find(key);
    if (index == table.indices.end())
        return std::nullopt;
    const auto first = [&](size_t marker) -> std::optional<uint64_t> {
        const auto it = std::find_if(markers.begin(), markers.end(),
                                     [&](const MarkerFinder::Occurrence &o) { return o.marker == marker; });
        return it == markers.end() ? std::nullopt : std::optional<uint64_t>(it->position);
    };
    const std::optional<uint64_t> start = first(index->second.start);
    if (!start)
        return std::nullopt;

    const uint64_t offset = *start + sectionMarkers().at(key).start.size();
    if (!index->second.end) {
        const uint64_t size = fixedSectionLength - sectionMarkers().at(key).start.size();
        if (size > m_layout.size - offset)
            return std::nullopt;
        return SectionInfo{offset, size, false};
    }
    // The end marker's first occurrence in the image closes the section; one that comes
    // before the data would give a negative size.
    const std::optional<uint64_t> end = first(*index->second.end);
    if (!end || *end < offset)
        return std::nullopt;
    return SectionInfo{offset, *end - offset, false};
}

// Looks for markers in the data together with the bytes around them, since a marker may
// begin before the data or run on past them.
void Image::refuseMarkers(int key, const SectionInfo &section, const std::vector<unsigned char> &data) const
{
    if (data.empty())
        return;
    const MarkerFinder &finder = markerTable().finder;
    const SectionBytes &bytes = m_bytes.at(key);
    const uint64_t before = bytes.before.size();
    std::vector<unsigned char> window(bytes.before);
    window.insert(window.end(), data.begin(), data.end());
    // Zero bytes follow shorter data, and no marker holds one.
    if (data.size() == section.size)
        window.insert(window.end(), bytes.after.begin(), bytes.after.end());
    std::vector<MarkerFinder::Occurrence> found;
    finder.findAll(window.data(), window.size(), 0, before + data.size(), found);
    for (const MarkerFinder::Occurrence &marker : found) {
        if (marker.position + finder.markers()[marker.marker].size() > before)
            throw imageError(ImageException::Cause::DataHoldMarker,
                             "Failed to set section data - the data hold a section marker, path = \"%s\", key = %d, "
                             "key_name = %s\r\n",
                             m_path.u8string(), key, sectionKeyName(key));
    }
}

void Image::write(const std::optional<std::filesystem::path> &target) const
{
    const std::filesystem::path destination = target ? *target : m_path;
    std::vector<SectionContent> sections;
    bool changed = false;
    for (const auto &[key, section] : m_sections) {
        if (!section)
            continue;
        sections.push_back(
            {section->offset, section->size, m_bytes.at(key).data.data(), m_bytes.at(key).stored.data()});
        changed = changed || section->changed;
    }
    // With nothing to write the save still looks at the file: its success must not claim a
    // file that is gone, another one, or one another program wrote.
    const bool nothingToWrite = destination == m_path && !changed;
    try {
        m_origin = nothingToWrite ? confirmImageFile(m_origin, m_layout, sections)
                                  : saveImageFile(m_origin, destination, m_layout, sections);
    } catch (const ImageFileGone &) {
        throw imageError(ImageException::Cause::FileGone, "The image file is gone, path = \"%s\"\r\n",
                         m_origin.path.u8string());
    } catch (const ImageChangedOnDisk &) {
        throw imageError(ImageException::Cause::ChangedOnDisk,
                         "The image file changed on disk after it was loaded, path = \"%s\"\r\n",
                         m_origin.path.u8string());
    } catch (const TargetLinkLeadsNowhere &) {
        throw imageError(ImageException::Cause::LinkToNoFile, "Failed to save image file \"%s\"\r\n",
                         destination.u8string());
    } catch (const TargetNotReplaceable &) {
        throw imageError(ImageException::Cause::NotReplaceable, "Failed to save image file \"%s\"\r\n",
                         destination.u8string());
    } catch (const std::system_error &error) {
        // File-system errors (resolving a link) are system errors too.
        throw imageError(causeOf(error.code()), "Failed to save image file \"%s\"\r\n", destination.u8string());
    }
    if (nothingToWrite)
        return;
    for (auto &[key, bytes] : m_bytes)
        bytes.stored = bytes.data;
    for (auto &entry : m_sections) {
        if (entry.second)
            entry.second->changed = false;
    }
    m_path = destination;
}

} // namespace orvik
