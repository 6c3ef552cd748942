/*
 * Works out how many bytes each boot configuration may take in the image, and checks every
 * possible default entry against that room.
 */
#include "BootSectionRoom.h"

#include "BootingParameters.h"
#include "IImage.h"
#include "SectionContent.h"
#include "SectionKey.h"

#include <algorithm>
#include <initializer_list>

namespace orvik::image_configuration {

namespace {

// The room of the smallest of `keys` the image has.
std::uint64_t smallestSection(const IImage &image, std::initializer_list<int> keys)
{
    std::uint64_t room = BootSectionRoom::unlimited;
    for (const int key : keys) {
        const std::uint64_t size = image.sectionSize(key);
        // A size of zero means the section is absent and sets no limit: with UEFI at 4096 and El
        // Torito at 2048 the room is 2048, and with El Torito absent it is 4096.
        if (size > 0)
            room = std::min(room, size);
    }
    return room;
}

} // namespace

BootSectionRoom bootSectionRoom(const IImage *image)
{
    if (!image)
        return {};
    return {smallestSection(*image, {BOOTING_PARAMETERS}), smallestSection(*image, {UEFI, TORITO})};
}

bool fitsBootSections(BootingParameters &parameters, BootSectionRoom room)
{
    return everyDefaultEntry(parameters, [room](const auto &legacy, const auto &uefi) {
        return legacy.size() <= room.legacy && uefi.size() <= room.uefi && !containsSectionMarker(legacy)
               && !containsSectionMarker(uefi);
    });
}

} // namespace orvik::image_configuration
