#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvik {

// An ISO image held in memory, with the marker-delimited data sections the tool edits.
// Sections are addressed by `SectionKey`; they never move, grow or shrink.
class IImage
{
public:
    virtual ~IImage() = default;

    virtual std::filesystem::path path() const = 0;

    // The keys whose section is found, ascending.
    virtual std::vector<int> availableSections() const = 0;

    // A copy of the section's data; empty when the section is not found. The flex
    // container's copy includes both of its markers.
    virtual std::vector<unsigned char> sectionData(int key) const = 0;

    // 0 when the section is not found.
    virtual uint64_t sectionSize(int key) const = 0;

    // Writes the data at the section's start and zero-fills the rest of the section.
    // Throws `ImageException` when the section is missing (unless onlyIfFound) or the
    // data do not fit.
    virtual void setSectionData(int key, const std::vector<unsigned char> &data, bool onlyIfFound) = 0;

    // Writes the image to its own path. With nothing changed since the last write it writes
    // nothing, yet still throws `ImageException` unless the path holds the file as loaded
    // or last saved.
    virtual void save() const = 0;

    // Writes the image to `path` (UTF-8), as save() does where that is its own path; a later
    // save() writes there too.
    virtual void saveAs(const std::string &path) const = 0;
};

// Opens the image at `path` (UTF-8) and locates the sections of `keys` at once (the
// others on first use). Returns an empty pointer when the file cannot be read as an image.
std::shared_ptr<IImage> createImage(const std::string &path, const std::set<int> &keys);

} // namespace orvik
