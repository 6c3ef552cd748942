#pragma once

#include <cstdint>

namespace orvik {

// A 64-bit digest that keeps up with memory bandwidth (the xxHash64 construction). It tells
// whether bytes are still the ones seen earlier; it is no defence against a forger.
uint64_t fastDigest(const unsigned char *data, uint64_t size);

} // namespace orvik
