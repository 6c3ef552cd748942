#pragma once

#include <map>
#include <optional>
#include <string>

namespace orvik {

// The texts that delimit one data section inside the image. A section without an
// end marker occupies a fixed 4096 bytes together with its start marker.
struct SectionMarkers
{
    std::string start;
    std::optional<std::string> end;
};

// Every key's markers, ordered by key.
const std::map<int, SectionMarkers> &sectionMarkers();

} // namespace orvik
