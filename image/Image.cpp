#include "Image.h"
#include "FileIo.h"
#include "ImageException.h"
#include "MarkerFinder.h"
#include "SectionKey.h"
#include "SectionMarkers.h"

#include <algorithm>
#include <boost/format.hpp>
#include <system_error>

namespace orvik {

namespace {

// Sections without an end marker take this many bytes, their start marker included.
constexpr uint64_t fixedSectionLength = 4096;

template<typename... Args>
ImageException imageError(const char *format, const Args &...args)
{
    boost::format text(format);
    (text % ... % args);
    return ImageException(text.str());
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
{
    std::error_code error;
    const auto type = std::filesystem::status(m_path, error).type();
    if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::none)
        throw imageError("Invalid file name %s\r\n", path);
    if (type != std::filesystem::file_type::regular)
        throw imageError("Regular file expected instead of %s\r\n", path);

    try {
        m_bytes = readWholeFile(m_path);
    } catch (const std::system_error &) {
        throw imageError("Failed to read file %s\r\n", path);
    }

    for (int key : keys)
        findSection(key);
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
    auto begin = m_bytes.begin() + std::ptrdiff_t(section->offset);
    auto end = begin + std::ptrdiff_t(section->size);
    // The flex container parses its own markers, so its copy keeps them.
    if (key == FLEXIBLE_CONTAINER) {
        const SectionMarkers &markers = sectionMarkers().at(key);
        begin -= std::ptrdiff_t(markers.start.size());
        end += std::ptrdiff_t(markers.end->size());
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
        throw imageError("Failed to set section data - too large size, path = \"%s\", key = %d, key_name = %s, "
                         "size = %d, section_size = %d\r\n",
                         m_path.u8string(), key, sectionKeyName(key), data.size(), section->size);
    }
    const auto begin = m_bytes.begin() + std::ptrdiff_t(section->offset);
    const auto filled = std::copy(data.begin(), data.end(), begin);
    std::fill(filled, begin + std::ptrdiff_t(section->size), 0);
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
    auto it = m_sections.find(key);
    if (it == m_sections.end())
        it = m_sections.emplace(key, locateSection(key)).first;
    return it->second;
}

std::optional<SectionInfo> Image::locateSection(int key) const
{
    const MarkerTable &table = markerTable();
    const auto index = table.indices.find(key);
    if (index == table.indices.end())
        return std::nullopt;
    const MarkerPositions &positions = markerPositions();
    const std::optional<uint64_t> &start = positions[index->second.start];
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
    const std::optional<uint64_t> &end = positions[*index->second.end];
    if (!end || *end < offset)
        return std::nullopt;
    return SectionInfo{offset, *end - offset, false};
}

const Image::MarkerPositions &Image::markerPositions() const
{
    if (!m_markerPositions)
        m_markerPositions = markerTable().finder.findFirst(m_bytes.data(), m_bytes.size());
    return *m_markerPositions;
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
    try {
        replaceFile(destination, m_bytes.data(), m_bytes.size());
    } catch (const std::system_error &) {
        throw imageError("Failed to save image file \"%s\"\r\n", destination.u8string());
    }
    for (auto &entry : m_sections) {
        if (entry.second)
            entry.second->changed = false;
    }
    m_path = destination;
}

} // namespace orvik
