#pragma once

#include <string>
#include <vector>

namespace flexible_container {

// SHA-256 of the bytes as 64 lowercase hexadecimal digits: the flex container's checksum.
std::string sha256Hex(const std::vector<unsigned char> &bytes);

} // namespace flexible_container
