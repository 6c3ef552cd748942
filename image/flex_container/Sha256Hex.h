#pragma once

#include <cstddef>
#include <string>

namespace flexible_container {

// SHA-256 of the bytes as 64 lowercase hexadecimal digits: the flex container's checksum.
std::string sha256Hex(const unsigned char *data, size_t size);

} // namespace flexible_container
