#include "Image.h"
#include "FileIo.h"
#include "ImageException.h"
#include "MarkerFinder.h"
#include "SectionKey.h"
#include "SectionMarkers.h"

#include <algorithm>
#include <cerrno>
#include <boost/format.hpp>
#include <mutex>
#include <system_error>

namespace orvik {

namespace {

// Sections without an end marker take this many bytes, their start marker included.
constexpr uint64_t fixedSectionLength = 4096;

template<typename... Args>
ImageException imageError(ImageException::Cause cause, const char *format, const Args &...args)
{
    boost::format text(format);
    (text % ... % args);
    return ImageException(text.str(), cause);
}

template<typename... Args>
ImageException imageError(const char *format, const Args &...args)
{
    return imageError(ImageException::Cause::Other, format, args...);
}

ImageException::Cause causeOf(const std::system_error &error)
{
    if (error.code() == std::errc::no_space_on_device || error.code().value() == EDQUOT)
        return ImageException::Cause::NoSpace;
    if (error.code() == std::errc::file_too_large)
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

Image::Image(const std::string &path, const std::set<int> &keys)
    : m_path(std::filesystem::u8path(path))
    , m_loadedFrom(std::filesystem::u8path(path))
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

void Image::readAndLocate(const std::string &path)
{
    const MarkerFinder &finder = markerTable().finder;
    std::vector<MarkerFinder::Occurrence> markers;
    std::mutex markersLock;
    const auto scanPiece = [&](const unsigned char *data, uint64_t begin, uint64_t end) {
        std::vector<MarkerFinder::Occurrence> found;
        finder.findAll(data + begin, end - begin, 0, end - begin, found);
        if (found.empty())
            return;
        const std::lock_guard<std::mutex> lock(markersLock);
        for (const MarkerFinder::Occurrence &occurrence : found)
            markers.push_back({occurrence.marker, occurrence.position + begin});
    };
    try {
        m_bytes = readImageFile(m_path, scanPiece);
    } catch (const std::system_error &) {
        throw imageError("Failed to read file %s\r\n", path);
    } catch (const std::bad_alloc &) {
        throw imageError("Failed to read file %s\r\n", path);
    }
    // Markers that cross from one piece into the next.
    const uint64_t reach = finder.longestMarker() - 1;
    for (uint64_t boundary = imageReadPiece; boundary < m_bytes.size(); boundary += imageReadPiece) {
        const uint64_t from = boundary - std::min(boundary, reach);
        std::vector<MarkerFinder::Occurrence> found;
        finder.findAll(m_bytes.data() + from, std::min(m_bytes.size(), boundary + reach) - from, 0, boundary - from,
                       found);
        for (const MarkerFinder::Occurrence &occurrence : found) {
            if (from + occurrence.position + finder.markers()[occurrence.marker].size() > boundary)
                markers.push_back({occurrence.marker, from + occurrence.position});
        }
    }
    std::sort(markers.begin(), markers.end(),
              [](const auto &a, const auto &b) { return a.position < b.position; });

    for (const auto &entry : sectionMarkers())
        m_sections.emplace(entry.first, locateSection(entry.first, markers));
    refuseEntangledSections(markers);
}

// A marker inside a section's data, or two sections sharing bytes, mean that a marker
// turned up where the image's maker did not put one (in a certificate, in the container's
// filler): the first occurrence would then open a section that reaches over other
// sections, and writing it would wipe them.
void Image::refuseEntangledSections(const std::vector<MarkerFinder::Occurrence> &markers) const
{
    const std::vector<std::string> &texts = markerTable().finder.markers();
    for (const auto &[key, section] : m_sections) {
        if (!section)
            continue;
        const uint64_t end = section->offset + section->size;
        for (const MarkerFinder::Occurrence &marker : markers) {
            if (marker.position < end && marker.position + texts[marker.marker].size() > section->offset)
                throw imageError("Data section holds a section marker, path = \"%s\", key = %d, key_name = %s\r\n",
                                 m_path.u8string(), key, sectionKeyName(key));
        }
        for (const auto &[otherKey, other] : m_sections) {
            if (otherKey != key && other && other->offset < end && section->offset < other->offset + other->size)
                throw imageError("Data sections overlap, path = \"%s\", key = %d, key_name = %s\r\n",
                                 m_path.u8string(), key, sectionKeyName(key));
        }
    }
}

// The image's bytes outside its sections are the file's it was loaded from. Should another
// program have rewritten or cut short that file since, they are no longer what was loaded,
// and writing them out would spread whatever they became.
void Image::refuseChangedFile() const
{
    if (!m_bytes.intact())
        throw imageError(ImageException::Cause::ChangedOnDisk,
                         "The image file changed on disk after it was loaded, path = \"%s\"\r\n",
                         m_loadedFrom.u8string());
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
    const std::optional<SectionInfo> &section = findSection(key);
    if (!section)
        return {};
    const unsigned char *begin = m_bytes.data() + section->offset;
    const unsigned char *end = begin + section->size;
    // The flex container parses its own markers, so its copy keeps them.
    if (key == FLEXIBLE_CONTAINER) {
        const SectionMarkers &markers = sectionMarkers().at(key);
        begin -= markers.start.size();
        end += markers.end->size();
    }
    return {begin, end};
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
    refuseChangedFile();
    unsigned char *const begin = m_bytes.data() + section->offset;
    unsigned char *const filled = std::copy(data.begin(), data.end(), begin);
    std::fill(filled, begin + section->size, 0);
    section->changed = true;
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

std::optional<SectionInfo> Image::locateSection(int key,
                                                const std::vector<MarkerFinder::Occurrence> &markers) const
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
        if (size > m_bytes.size() - offset)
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
    const uint64_t reach = finder.longestMarker() - 1;
    const uint64_t before = std::min(section.offset, reach);
    std::vector<unsigned char> window(m_bytes.data() + section.offset - before, m_bytes.data() + section.offset);
    window.insert(window.end(), data.begin(), data.end());
    // Zero bytes follow shorter data, and no marker holds one.
    if (data.size() == section.size) {
        const uint64_t end = section.offset + section.size;
        window.insert(window.end(), m_bytes.data() + end, m_bytes.data() + std::min(m_bytes.size(), end + reach));
    }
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
    const bool samePath = !target || *target == m_path;
    const bool changed = std::any_of(m_sections.begin(), m_sections.end(), [](const auto &entry) {
        return entry.second && entry.second->changed;
    });
    if (samePath && !changed)
        return;

    const std::filesystem::path destination = target ? *target : m_path;
    refuseChangedFile();
    try {
        replaceFile(destination, m_bytes.data(), m_bytes.size());
    } catch (const std::system_error &error) {
        throw imageError(causeOf(error), "Failed to save image file \"%s\"\r\n", destination.u8string());
    }
    for (auto &entry : m_sections) {
        if (entry.second)
            entry.second->changed = false;
    }
    m_path = destination;
}

} // namespace orvik
