#include "FuzzCheck.h"

#include "IImage.h"
#include "ImageException.h"
#include "SectionKey.h"
#include "SectionMarkers.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using Bytes = std::vector<unsigned char>;

namespace {

// The keys tried: every key, and a number on either side that is none.
constexpr int firstKey = -1;
constexpr int lastKey = 9;

// In memory where there is such a folder: a save syncs the file and its folder, which on
// a disk costs most of the run's time. One name per process, since fuzzing jobs running
// side by side share the folder.
std::filesystem::path scratchPath(const char *role)
{
    static const std::filesystem::path folder =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    return folder / ("fuzz_image_sections." + std::to_string(getpid()) + "." + role);
}

void writeFile(const std::filesystem::path &path, const Bytes &bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    FUZZ_CHECK(file.good());
}

// The data as the section holds them: the flex container's copy carries its markers.
Bytes sectionBody(int key, const Bytes &data)
{
    if (key != orvik::FLEXIBLE_CONTAINER || data.empty())
        return data;
    const auto &markers = orvik::sectionMarkers().at(key);
    FUZZ_CHECK(data.size() >= markers.start.size() + markers.end->size());
    FUZZ_CHECK(std::equal(markers.start.begin(), markers.start.end(), data.begin()));
    FUZZ_CHECK(std::equal(markers.end->rbegin(), markers.end->rend(), data.rbegin()));
    return Bytes(data.begin() + std::ptrdiff_t(markers.start.size()), data.end() - std::ptrdiff_t(markers.end->size()));
}

struct Span
{
    size_t offset;
    size_t size;
};

// The first occurrence of a marker, found the plain way.
std::optional<size_t> firstOccurrence(const Bytes &image, const std::string &marker)
{
    if (image.size() < marker.size())
        return std::nullopt;
    const void *at = memmem(image.data(), image.size(), marker.data(), marker.size());
    if (!at)
        return std::nullopt;
    return size_t(static_cast<const unsigned char *>(at) - image.data());
}

// The section looked up the plain way, against which the image's interleaved marker
// search is checked.
std::optional<Span> referenceSection(const Bytes &image, int key)
{
    const auto markers = orvik::sectionMarkers().find(key);
    if (markers == orvik::sectionMarkers().end())
        return std::nullopt;
    const std::string &start = markers->second.start;
    const std::optional<std::string> &end = markers->second.end;
    const std::optional<size_t> startAt = firstOccurrence(image, start);
    if (!startAt)
        return std::nullopt;
    const size_t offset = *startAt + start.size();
    if (!end) {
        const size_t size = 4096 - start.size();
        if (size > image.size() - offset)
            return std::nullopt;
        return Span{offset, size};
    }
    const std::optional<size_t> endAt = firstOccurrence(image, *end);
    if (!endAt || *endAt < offset)
        return std::nullopt;
    return Span{offset, *endAt - offset};
}

// Every occurrence of every marker, found the plain way.
std::vector<Span> allMarkers(const Bytes &image)
{
    std::vector<Span> found;
    for (const auto &[key, markers] : orvik::sectionMarkers()) {
        for (const std::string *marker : {&markers.start, markers.end ? &*markers.end : nullptr}) {
            if (!marker || image.size() < marker->size())
                continue;
            for (size_t at = 0; at + marker->size() <= image.size(); ++at) {
                const void *hit = memmem(image.data() + at, image.size() - at, marker->data(), marker->size());
                if (!hit)
                    break;
                at = size_t(static_cast<const unsigned char *>(hit) - image.data());
                found.push_back({at, marker->size()});
            }
        }
    }
    return found;
}

// An image is refused when a section's data hold a marker or two sections share bytes:
// writing one section would destroy another.
bool entangled(const Bytes &image, const std::optional<Span> *sections, size_t count)
{
    const std::vector<Span> markers = allMarkers(image);
    for (size_t i = 0; i < count; ++i) {
        if (!sections[i])
            continue;
        const size_t begin = sections[i]->offset;
        const size_t end = begin + sections[i]->size;
        for (const Span &marker : markers) {
            if (marker.offset < end && marker.offset + marker.size > begin)
                return true;
        }
        for (size_t j = 0; j < count; ++j) {
            if (j != i && sections[j] && sections[j]->offset < end && begin < sections[j]->offset + sections[j]->size)
                return true;
        }
    }
    return false;
}

Bytes readFile(const std::filesystem::path &path)
{
    Bytes bytes(std::filesystem::file_size(path));
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char *>(bytes.data()), std::streamsize(bytes.size()));
    FUZZ_CHECK(file.good());
    return bytes;
}

} // namespace

// The image is the front of the input; the section to set, the length of the new data
// and whether only a found section is set come from its end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int key = input.ConsumeIntegralInRange(firstKey, lastKey);
    const bool onlyIfFound = input.ConsumeBool();
    const size_t newLength = input.ConsumeIntegralInRange<size_t>(0, 4100);
    const Bytes imageBytes = input.ConsumeRemainingBytes<unsigned char>();

    const std::filesystem::path imagePath = scratchPath("iso");
    writeFile(imagePath, imageBytes);
    const std::shared_ptr<orvik::IImage> image = orvik::createImage(imagePath.string(), {});

    std::optional<Span> reference[lastKey - firstKey + 1];
    for (int each = firstKey; each <= lastKey; ++each)
        reference[each - firstKey] = referenceSection(imageBytes, each);
    const bool refusedImage = entangled(imageBytes, reference, std::size(reference));
    FUZZ_CHECK(bool(image) == !refusedImage);
    if (!image) {
        std::filesystem::remove(imagePath);
        return 0;
    }
    const std::vector<int> available = image->availableSections();
    for (int each = firstKey; each <= lastKey; ++each) {
        const std::optional<Span> &expected = reference[each - firstKey];
        const bool found = std::find(available.begin(), available.end(), each) != available.end();
        FUZZ_CHECK(found == expected.has_value());
        const Bytes body = sectionBody(each, image->sectionData(each));
        FUZZ_CHECK(body.size() == image->sectionSize(each));
        if (expected) {
            const auto from = imageBytes.begin() + std::ptrdiff_t(expected->offset);
            FUZZ_CHECK(std::equal(body.begin(), body.end(), from, from + std::ptrdiff_t(expected->size)));
        } else {
            FUZZ_CHECK(body.empty());
        }
    }

    const std::optional<Span> &section = reference[key - firstKey];
    // Bytes that differ from a zero fill, so that a short copy shows.
    const Bytes newData(newLength, 0x5a);
    bool refused = false;
    try {
        image->setSectionData(key, newData, onlyIfFound);
    } catch (const orvik::ImageException &) {
        refused = true;
    }
    // The image is written whole, with nothing changed but the section's bytes; data that
    // would leave a marker in the section are refused.
    Bytes expectedImage = imageBytes;
    bool holds = false;
    if (section && newLength <= section->size) {
        const auto from = expectedImage.begin() + std::ptrdiff_t(section->offset);
        std::fill(std::copy(newData.begin(), newData.end(), from), from + std::ptrdiff_t(section->size), 0);
        const size_t begin = section->offset > 70 ? section->offset - 70 : 0;
        const size_t end = std::min(expectedImage.size(), section->offset + section->size + 70);
        const Bytes around(expectedImage.begin() + std::ptrdiff_t(begin), expectedImage.begin() + std::ptrdiff_t(end));
        for (const Span &marker : allMarkers(around))
            holds = holds
                    || (newLength > 0 && begin + marker.offset < section->offset + newLength
                        && begin + marker.offset + marker.size > section->offset);
        if (holds)
            expectedImage = imageBytes;
    }
    FUZZ_CHECK(refused == ((!section && !onlyIfFound) || (section && newLength > section->size) || holds));
    const std::filesystem::path savedPath = scratchPath("saved");
    image->saveAs(savedPath.string());
    FUZZ_CHECK(readFile(savedPath) == expectedImage);
    std::filesystem::remove(imagePath);
    std::filesystem::remove(savedPath);
    return 0;
}
