#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace orvik {

// Reads a whole regular file. Throws std::system_error.
std::vector<unsigned char> readWholeFile(const std::filesystem::path &path);

// Replaces `target` with the bytes without ever truncating it (see FileReplacement). A
// symbolic link target keeps the link and replaces the file it names. On failure the
// target is left as it was and std::system_error is thrown.
void replaceFile(const std::filesystem::path &target, const unsigned char *data, uint64_t size);

} // namespace orvik
