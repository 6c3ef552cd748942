#pragma once

#include <cstdint>

namespace orvik {

// Where one section's data lie in the image. 64-bit, so images of 4 GiB and more work.
struct SectionInfo
{
    uint64_t offset = 0;  // first data byte, right after the start marker
    uint64_t size = 0;    // data bytes; neither marker belongs to them
    bool changed = false; // set since the image was last written
};

} // namespace orvik
