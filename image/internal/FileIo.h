#pragma once

#include "FileDescriptor.h"

#include <cstdint>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace orvik {

// A file open for reading, with its status as it was when opened.
struct OpenedFile
{
    FileDescriptor fd;
    struct stat status;
};

// Opens a file for reading and reads its status. The open neither waits for a writer of a
// FIFO nor makes a terminal the process's own; `flags` adds to that (O_NOFOLLOW).
// Throws std::system_error.
OpenedFile openForReading(const std::filesystem::path &path, int flags = 0);

// Reads a whole regular file. Throws std::system_error.
std::vector<unsigned char> readWholeFile(const std::filesystem::path &path);

// Replaces `target` with the bytes without ever truncating it (see FileReplacement). A
// symbolic link target keeps the link and replaces the file it names. On failure the
// target is left as it was and std::system_error is thrown.
void replaceFile(const std::filesystem::path &target, const unsigned char *data, uint64_t size);

} // namespace orvik
