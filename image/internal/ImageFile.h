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
    // Whether a write to the file after `moment` (a time of the system's clock) moves its
    // time stamps away from these: only when they are older than it by more than the file
    // system's grain, with a margin for the clock the file system takes them from.
    bool settledBefore(const timespec &moment) const;
};

// The file an image was read from (or last saved to), as the next save must find it.
struct ImageOrigin
{
    std::filesystem::path path;
    bool pathIsLink = false; // a symbolic link the user chose, which the save follows
    FileIdentity identity;
    timespec seenAt{}; // the file held the image's bytes at this moment, as far as they go
};

// The system's clock, which file systems take their time stamps from.
timespec timeNow();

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

// No file is at the image file's path any more: another program deleted or moved it.
class ImageFileGone : public ImageChangedOnDisk
{
public:
    using ImageChangedOnDisk::ImageChangedOnDisk;
};

// The target chosen is a symbolic link that leads to no file.
class TargetLinkLeadsNowhere : public std::runtime_error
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
// the target. The file's sections must still hold their stored bytes. Saving to the
// origin's own path replaces only the file that was read, never a file or link put there
// since, nor one written during the save. A symbolic link at another target is followed.
// Throws ImageChangedOnDisk (ImageFileGone where no file is left at the origin's path) when
// the file of `origin` changed, before or during the save, TargetLinkLeadsNowhere and
// TargetNotReplaceable before anything is written, and std::system_error; either way the
// target is left as it was. Returns where the image now lies.
ImageOrigin saveImageFile(const ImageOrigin &origin, const std::filesystem::path &target, const ImageLayout &layout,
                          const std::vector<SectionContent> &sections);

// For a save with nothing to write: checks that the origin's path still names the file of
// `origin` and that it holds the image as loaded, `layout` outside the sections and their
// stored bytes within, reading it only where its time stamps cannot tell. Throws as
// saveImageFile does, writing nothing. Returns the origin as now seen.
ImageOrigin confirmImageFile(const ImageOrigin &origin, const ImageLayout &layout,
                             const std::vector<SectionContent> &sections);

} // namespace orvik
