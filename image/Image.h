#pragma once

#include "IImage.h"
#include "SectionInfo.h"

#include <map>
#include <optional>

namespace orvik {

// The whole image file held once in memory. Sections are located by their markers on
// first use (all markers in one pass) and overwritten in place, so the file's layout,
// and with it its bootability, never changes.
class Image final : public IImage
{
public:
    // Throws ImageException when the path is no regular file or cannot be read.
    Image(const std::string &path, const std::set<int> &keys);
    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;

    std::filesystem::path path() const override;
    std::vector<int> availableSections() const override;
    std::vector<unsigned char> sectionData(int key) const override;
    uint64_t sectionSize(int key) const override;
    void setSectionData(int key, const std::vector<unsigned char> &data, bool onlyIfFound) override;
    void save() const override;
    void saveAs(const std::string &path) const override;

private:
    using MarkerPositions = std::vector<std::optional<uint64_t>>;

    std::optional<SectionInfo> &findSection(int key) const;
    std::optional<SectionInfo> locateSection(int key) const;
    const MarkerPositions &markerPositions() const;
    void write(const std::optional<std::filesystem::path> &target) const;

    std::vector<unsigned char> m_bytes;
    // save() is const for its callers, yet it moves the image to the new path and marks
    // the sections clean; section lookups fill the cache.
    mutable std::filesystem::path m_path;
    mutable std::map<int, std::optional<SectionInfo>> m_sections;
    mutable std::optional<MarkerPositions> m_markerPositions;
};

} // namespace orvik
