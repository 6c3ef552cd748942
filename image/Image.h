#pragma once

#include "IImage.h"
#include "ImageFile.h"
#include "MarkerFinder.h"
#include "SectionInfo.h"

#include <map>
#include <optional>

namespace orvik {

// An image file as the tool edits it: its sections' bytes held in memory, the rest left in
// the file. Sections are located by their markers while the file is read and overwritten
// in place, so the file's layout, and with it its bootability, never changes. The load
// keeps no descriptor or mapping of the file: a save copies the bytes outside the sections
// from the file again and checks them against digests taken at the load, so that only the
// loaded bytes plus the edits are ever written. An image whose sections overlap, or whose
// section data hold a marker, is refused: writing one section would destroy another. For
// the same reason no data holding a marker are ever written into a section.
class Image final : public IImage
{
public:
    // Throws ImageException when the path is no regular file, cannot be read, or its
    // sections overlap, hold markers or exceed what any section of the product holds.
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
    // A found section's bytes, with a few bytes of the file around them, in which a marker
    // written across the section's edge would show.
    struct SectionBytes
    {
        std::vector<unsigned char> data;
        std::vector<unsigned char> stored; // as the file holds them
        std::vector<unsigned char> before;
        std::vector<unsigned char> after;
    };

    std::optional<SectionInfo> &findSection(int key) const;
    std::optional<SectionInfo> locateSection(int key, const std::vector<MarkerFinder::Occurrence> &markers) const;
    void readAndLocate(const std::string &path);
    void keepSectionBytes(int fd, const std::vector<uint64_t> &chunkDigests);
    void refuseEntangledSections(const std::vector<MarkerFinder::Occurrence> &markers) const;
    void refuseMarkers(int key, const SectionInfo &section, const std::vector<unsigned char> &data) const;
    void write(const std::optional<std::filesystem::path> &target) const;

    // save() is const for its callers, yet it moves the image to the new path and marks
    // the sections clean; section lookups fill the cache.
    mutable std::filesystem::path m_path;
    mutable std::map<int, std::optional<SectionInfo>> m_sections;
    mutable std::map<int, SectionBytes> m_bytes;
    mutable ImageOrigin m_origin; // the file the bytes outside the sections are copied from
    ImageLayout m_layout;
};

} // namespace orvik
