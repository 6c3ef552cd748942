#pragma once

#include "ImageBuffer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace orvik {

// Reads a whole regular file. Throws std::system_error.
std::vector<unsigned char> readWholeFile(const std::filesystem::path &path);

// The stretch of a file that readImageFile reads at once; pieces begin at its multiples.
constexpr uint64_t imageReadPiece = uint64_t(2) << 20;

enum class ImageRead {
    MapWherePossible, // a private mapping of the file, else a copy
    Copy,             // always a copy in fresh memory
};

// Reads a whole regular file the fastest way a warm page cache allows: a few threads
// bring separate stretches of it into memory in pieces. `onPiece` sees each piece
// [begin, end) right after it is read, while it is still in the processor's cache; it is
// called from several threads at once. Throws std::system_error.
ImageBuffer readImageFile(const std::filesystem::path &path,
                          const std::function<void(const unsigned char *data, uint64_t begin, uint64_t end)> &onPiece,
                          ImageRead how = ImageRead::MapWherePossible);

// Replaces `target` with the bytes without ever truncating it: the bytes go to a
// temporary file in the target's folder, which is flushed to disk, given the target's
// permission bits and renamed over it; the folder is synced last. Where the file system
// allows, the temporary file has no name until it is complete, so that a save killed
// half-way leaves nothing behind. A write beyond the process's file-size limit fails
// instead of killing the process. On failure the
// target is left as it was, the temporary file is removed and std::system_error
// is thrown. A symbolic link target keeps the link and replaces the file it names.
void replaceFile(const std::filesystem::path &target, const unsigned char *data, uint64_t size);

} // namespace orvik
