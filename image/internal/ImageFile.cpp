#include "ImageFile.h"
#include "FastDigest.h"
#include "FileHooks.h"
#include "FileIo.h"
#include "FileReplacement.h"
#include "ParallelFileReader.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace orvik {

namespace {

// The copy is started on its way to the disk stretch by stretch, so that the final flush
// finds little left to write.
constexpr uint64_t copyStretch = uint64_t(8) << 20;

[[noreturn]] void throwErrno(const char *what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

bool sameTime(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

FileIdentity identityOf(int fd)
{
    struct stat status
    {};
    if (::fstat(fd, &status) != 0)
        throwErrno("fstat");
    return FileIdentity::of(status);
}

// A link is followed only where the user chose one.
OpenedFile openOrigin(const ImageOrigin &origin)
{
    try {
        return openForReading(origin.path, origin.pathIsLink ? 0 : O_NOFOLLOW);
    } catch (const std::system_error &error) {
        if (error.code() == std::errc::too_many_symbolic_link_levels
            || error.code() == std::errc::no_such_file_or_directory || error.code() == std::errc::not_a_directory)
            throw ImageChangedOnDisk("the image file is gone, or a link took its place");
        throw;
    }
}

// Copies [0, size) of `from` to the same place of `to`: in the kernel, as a clone where the
// file system shares blocks, else through a buffer.
void copyFile(int from, int to, uint64_t size)
{
    bool inKernel = true;
    std::vector<unsigned char> buffer;
    bool firstStretch = true;
    for (uint64_t done = 0; done < size;) {
        const uint64_t length = std::min(copyStretch - done % copyStretch, size - done);
        ssize_t got;
        if (inKernel) {
            loff_t in = loff_t(done);
            loff_t out = loff_t(done);
            got = ::copy_file_range(from, &in, to, &out, length, 0);
            if (got < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                inKernel = false;
                continue;
            }
        } else {
            buffer.resize(std::min<uint64_t>(copyStretch, uint64_t(1) << 20));
            got = ::pread(from, buffer.data(), std::min<uint64_t>(length, buffer.size()), off_t(done));
            if (got > 0)
                writeExactly(to, buffer.data(), uint64_t(got), done);
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throwErrno("copy");
        if (got == 0)
            throw ImageChangedOnDisk("the image file was cut short during the save");
        done += uint64_t(got);
        if (done % copyStretch == 0 || done == size) {
            const uint64_t stretch = (done - 1) / copyStretch * copyStretch;
            // Failures here cost only speed: fsync still reports every write-back error.
            ::sync_file_range(to, off_t(stretch), off_t(done - stretch), SYNC_FILE_RANGE_WRITE);
            if (firstStretch) {
                firstStretch = false;
                reachSavePoint(SavePoint::Copying);
            }
        }
    }
}

// The sections' bytes are in no digest, since a save may change them: another program's
// edit to them would be overwritten unnoticed. Read in bounded pieces, as a section may be
// large.
void checkStoredSections(int fd, const std::vector<SectionContent> &sections)
{
    std::vector<unsigned char> buffer;
    for (const SectionContent &section : sections) {
        for (uint64_t done = 0; done < section.size;) {
            const uint64_t length = std::min(section.size - done, imageReadChunk);
            buffer.resize(length);
            readExactly(fd, buffer.data(), section.offset + done, section.offset + done + length);
            if (std::memcmp(buffer.data(), section.stored + done, length) != 0)
                throw ImageChangedOnDisk("a section of the image file changed on disk after it was loaded");
            done += length;
        }
    }
}

// Reads the new file back (from the page cache, where it still is) and compares it with
// what was loaded: every byte outside the sections through the digests, the sections byte
// for byte.
void checkCopy(int fd, const ImageLayout &layout, const std::vector<SectionContent> &sections)
{
    std::atomic<bool> sectionsWritten{true};
    const std::vector<uint64_t> digests = readPieces(fd, layout.size, 0, [&](Chunk &chunk) {
        if (!blankSections(chunk.data, chunk.begin, chunk.end, sections))
            sectionsWritten = false;
    });
    if (digests != layout.digests)
        throw ImageChangedOnDisk("the image file changed on disk after it was loaded");
    if (!sectionsWritten)
        throw std::system_error(std::make_error_code(std::errc::io_error), "sections read back differ");
}

} // namespace

FileIdentity FileIdentity::of(const struct stat &status)
{
    return {status.st_dev, status.st_ino, uint64_t(status.st_size), status.st_ctim, status.st_mtim};
}

bool FileIdentity::untouchedSince(const FileIdentity &other) const
{
    return sameFile(other) && size == other.size && sameTime(changed, other.changed)
           && sameTime(modified, other.modified);
}

bool blankSections(unsigned char *data, uint64_t begin, uint64_t end, const std::vector<SectionContent> &sections)
{
    bool same = true;
    for (const SectionContent &section : sections) {
        const uint64_t from = std::max(begin, section.offset);
        const uint64_t to = std::min(end, section.offset + section.size);
        if (from >= to)
            continue;
        unsigned char *const at = data + (from - begin);
        if (section.data && std::memcmp(at, section.data + (from - section.offset), to - from) != 0)
            same = false;
        std::memset(at, 0, to - from);
    }
    return same;
}

ImageOrigin saveImageFile(const ImageOrigin &origin, const std::filesystem::path &target, const ImageLayout &layout,
                          const std::vector<SectionContent> &sections)
{
    const OpenedFile opened = openOrigin(origin);
    const FileDescriptor &source = opened.fd;
    const FileIdentity before = FileIdentity::of(opened.status);
    if (!before.sameFile(origin.identity) || before.size != layout.size)
        throw ImageChangedOnDisk("another file took the image file's place");
    checkStoredSections(source.get(), sections);

    // A link is written through only where the user chose it: the one picked for Save as,
    // or the one the image was loaded through, which must still lead to the loaded file.
    const bool inPlace = target == origin.path;
    std::filesystem::path file = target;
    if (inPlace ? origin.pathIsLink : std::filesystem::is_symlink(target))
        file = std::filesystem::weakly_canonical(target);

    FileReplacement replacement(file, &opened.status);
    const bool replacesOrigin =
        replacement.replaced() && FileIdentity::of(*replacement.replaced()).sameFile(origin.identity);
    if (inPlace && !replacesOrigin)
        throw ImageChangedOnDisk("another file took the image file's place");

    copyFile(source.get(), replacement.fd(), layout.size);
    for (const SectionContent &section : sections)
        writeExactly(replacement.fd(), section.data, section.size, section.offset);
    reachSavePoint(SavePoint::Copied);
    checkCopy(replacement.fd(), layout, sections);

    struct stat saved
    {};
    try {
        // A write after its stretch was copied is not in the copy, yet it was made to the
        // loaded file: replacing that file would lose it, and the copy would not be what
        // the file now holds.
        saved = replacement.commit(replacesOrigin ? source.get() : -1, [&] {
            if (!identityOf(source.get()).untouchedSince(before))
                throw ImageChangedOnDisk("the image file changed on disk during the save");
        });
    } catch (const TargetReplaced &) {
        if (inPlace || replacesOrigin)
            throw ImageChangedOnDisk("another file took the image file's place");
        throw std::system_error(std::make_error_code(std::errc::file_exists), "the target changed during the save");
    }
    std::error_code ignored;
    return {target, std::filesystem::is_symlink(target, ignored), FileIdentity::of(saved)};
}

} // namespace orvik
