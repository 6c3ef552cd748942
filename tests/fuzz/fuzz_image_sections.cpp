#include "FuzzCheck.h"

#include "IImage.h"
#include "ImageException.h"
#include "SectionKey.h"
#include "SectionMarkers.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using Bytes = std::vector<unsigned char>;

namespace {

// One name per process, since parallel fuzzing jobs share the temporary folder.
std::filesystem::path scratchPath(const char *role)
{
    return std::filesystem::temp_directory_path()
           / ("fuzz_image_sections." + std::to_string(getpid()) + "." + role);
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

} // namespace

// The image is the front of the input; the section to set, the length of the new data
// and whether only a found section is set come from its end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int key = input.ConsumeIntegralInRange(-1, 9);
    const bool onlyIfFound = input.ConsumeBool();
    const size_t newLength = input.ConsumeIntegralInRange<size_t>(0, 4100);
    const Bytes imageBytes = input.ConsumeRemainingBytes<unsigned char>();

    const std::filesystem::path imagePath = scratchPath("iso");
    writeFile(imagePath, imageBytes);
    const std::shared_ptr<orvik::IImage> image = orvik::createImage(imagePath.string(), {});
    FUZZ_CHECK(image);

    const std::vector<int> available = image->availableSections();
    for (int each = -1; each <= 9; ++each) {
        const bool found = std::find(available.begin(), available.end(), each) != available.end();
        const Bytes body = sectionBody(each, image->sectionData(each));
        FUZZ_CHECK(body.size() == image->sectionSize(each));
        FUZZ_CHECK(found || body.empty());
        if (found && (each == orvik::TORITO || each == orvik::UEFI))
            FUZZ_CHECK(body.size() == 4096 - orvik::sectionMarkers().at(each).start.size());
    }

    const bool found = std::find(available.begin(), available.end(), key) != available.end();
    const uint64_t sectionSize = image->sectionSize(key);
    // Bytes that differ from a zero fill, so that a short copy shows.
    const Bytes newData(newLength, 0x5a);
    bool refused = false;
    try {
        image->setSectionData(key, newData, onlyIfFound);
    } catch (const orvik::ImageException &) {
        refused = true;
    }
    FUZZ_CHECK(refused == ((!found && !onlyIfFound) || (found && newLength > sectionSize)));
    if (found && !refused) {
        Bytes expected = newData;
        expected.resize(sectionSize, 0);
        FUZZ_CHECK(sectionBody(key, image->sectionData(key)) == expected);
    }

    // The image is written whole, never shorter or longer than it was read.
    const std::filesystem::path savedPath = scratchPath("saved");
    image->saveAs(savedPath.string());
    FUZZ_CHECK(std::filesystem::file_size(savedPath) == imageBytes.size());
    std::filesystem::remove(imagePath);
    std::filesystem::remove(savedPath);
    return 0;
}
