#pragma once

#include "BootingParameters.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace orvik {
class IImage;
}

namespace orvik::image_configuration {

// The bytes the image holds for each boot configuration when it is written
// back. The UEFI text goes into the UEFI and the El Torito section, so the
// smaller of the two counts; a configuration whose sections are all absent is
// not written and has no limit.
struct BootSectionRoom
{
    static constexpr std::uint64_t unlimited = std::numeric_limits<std::uint64_t>::max();

    std::uint64_t legacy = 0;
    std::uint64_t uefi = 0;
};

// No room at all without an image.
BootSectionRoom bootSectionRoom(const IImage *image);

// Calls `visit` with both texts for every default entry the user may choose,
// the current choice included, until it returns false; the choice is restored.
template <typename Visit>
bool everyDefaultEntry(BootingParameters &parameters, Visit visit)
{
    const std::optional<std::uint32_t> selected = parameters.selectedMode();
    bool all = visit(parameters.serializeLegacyBoot(), parameters.serializeUefi());
    const auto count = static_cast<std::uint32_t>(parameters.modes().size());
    for (std::uint32_t mode = 0; all && mode < count; ++mode) {
        parameters.setSelectedMode(mode);
        all = visit(parameters.serializeLegacyBoot(), parameters.serializeUefi());
    }
    parameters.setSelectedMode(selected);
    return all;
}

// Whether both texts fit their sections and carry no section marker, whichever
// entry the user makes the default. The choice of default entry is restored.
bool fitsBootSections(BootingParameters &parameters, BootSectionRoom room);

} // namespace orvik::image_configuration
