#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

namespace orvik {

// What names a file and tells whether it was written: device and inode name it, and its
// change time moves with every write and every change of its metadata, which no program
// can set back (unlike the modification time).
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    uint64_t size = 0;
    timespec changed{};
    timespec modified{};

    static FileIdentity of(const struct stat &status);
    bool sameFile(const FileIdentity &other) const { return device == other.device && inode == other.inode; }
    bool untouchedSince(const FileIdentity &other) const;
};

// The file an image was read from (or last saved to), as the next save must find it.
struct ImageOrigin
{
    std::filesystem::path path;
    bool pathIsLink = false; // a symbolic link the user chose, which the save follows
    FileIdentity identity;
};

// One section of the image as the save writes it.
struct SectionContent
{
    uint64_t offset;
    uint64_t size;
    const unsigned char *data;   // size bytes; null where only the place matters
    const unsigned char *stored; // size bytes the file held when it was read or last saved
};

// What the image's bytes outside its sections were when it was read: its size, and per
// read chunk of the file a digest of its bytes with every section's data zeroed. The
// sections' own bytes may change, everything else must stay.
struct ImageLayout
{
    uint64_t size = 0;
    std::vector<uint64_t> digests;
};

// The image file is no longer the one that was read: another program wrote it, cut it
// short, replaced it, or put a link in its place.
class ImageChangedOnDisk : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Zeroes the sections' data within the file's bytes [begin, end) held in `data`. Returns
// false when, with the sections' bytes given, the chunk held other bytes in their place.
bool blankSections(unsigned char *data, uint64_t begin, uint64_t end, const std::vector<SectionContent> &sections);

// Writes the image to `target`: the bytes outside the sections are copied from the file of
// `origin` (cloned where the file system can), the sections are written from memory, and
// the copy is read back and checked against `layout` before it is flushed and renamed over
// the target. The file's sections must still hold their stored bytes. Saving to the origin's own path replaces only the file that was read, never
// a file or link put there since. Throws ImageChangedOnDisk when the file of `origin`
// changed, before or during the save, and std::system_error; either way the target is
// left as it was. Returns where the image now lies.
ImageOrigin saveImageFile(const ImageOrigin &origin, const std::filesystem::path &target, const ImageLayout &layout,
                          const std::vector<SectionContent> &sections);

} // namespace orvik
