#pragma once

#include "IImage.h"
#include "ImageBuffer.h"
#include "MarkerFinder.h"
#include "SectionInfo.h"

#include <map>
#include <optional>

namespace orvik {

// The whole image file held once in memory (mapped where the file system allows). Sections are located by their markers while
// the file is read and overwritten in place, so the file's layout, and with it its
// bootability, never changes. An image whose sections overlap, or whose section data hold
// a marker, is refused: writing one section would destroy another. For the same reason
// no data holding a marker are ever written into a section.
class Image final : public IImage
{
public:
    // Throws ImageException when the path is no regular file, cannot be read, or its
    // sections overlap or hold markers.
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
    std::optional<SectionInfo> &findSection(int key) const;
    std::optional<SectionInfo> locateSection(int key, const std::vector<MarkerFinder::Occurrence> &markers) const;
    void readAndLocate(const std::string &path);
    void refuseEntangledSections(const std::vector<MarkerFinder::Occurrence> &markers) const;
    void refuseChangedFile() const;
    void refuseMarkers(int key, const SectionInfo &section, const std::vector<unsigned char> &data) const;
    void write(const std::optional<std::filesystem::path> &target) const;

    ImageBuffer m_bytes;
    // save() is const for its callers, yet it moves the image to the new path and marks
    // the sections clean; section lookups fill the cache.
    mutable std::filesystem::path m_path;
    mutable std::map<int, std::optional<SectionInfo>> m_sections;
    const std::filesystem::path m_loadedFrom; // where m_bytes came from
};

} // namespace orvik
