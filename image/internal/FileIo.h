#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace orvik {

// Reads a whole regular file. Throws std::system_error.
std::vector<unsigned char> readWholeFile(const std::filesystem::path &path);

// Replaces `target` with the bytes without ever truncating it: the bytes go to a
// temporary file in the target's folder, which is flushed to disk, given the target's
// permission bits and renamed over it; the folder is synced last. On failure the
// target is left as it was, the temporary file is removed and std::system_error
// is thrown. A symbolic link target keeps the link and replaces the file it names.
void replaceFile(const std::filesystem::path &target, const unsigned char *data, uint64_t size);

} // namespace orvik
