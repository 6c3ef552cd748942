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

constexpr int64_t nanosecondsPerSecond = 1000000000;
// Time stamps in whole seconds may be FAT's, which keeps two; finer ones come at most in
// exFAT's 10 ms.
constexpr int64_t wholeSecondGrain = 2 * nanosecondsPerSecond;
constexpr int64_t fineGrain = 10000000;
// The kernel stamps files from a clock that lags the one read here by up to a tick; a
// network file system's server, from a clock of its own.
constexpr int64_t clockMargin = nanosecondsPerSecond;

int64_t nanoseconds(const timespec &time)
{
    return int64_t(time.tv_sec) * nanosecondsPerSecond + time.tv_nsec;
}

timespec coarsened(const timespec &time)
{
    const int64_t grain = timeStampGrain().count();
    if (grain <= 1)
        return time;
    const int64_t kept = nanoseconds(time) / grain * grain;
    return {time_t(kept / nanosecondsPerSecond), long(kept % nanosecondsPerSecond)};
}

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
        if (error.code() == std::errc::no_such_file_or_directory || error.code() == std::errc::not_a_directory)
            throw ImageFileGone("the image file is gone");
        if (error.code() == std::errc::too_many_symbolic_link_levels)
            throw ImageChangedOnDisk("a link took the image file's place");
        throw;
    }
}

// The identity of the file of `origin` found at its path, which must be that file still,
// of the size loaded.
FileIdentity checkIdentity(const OpenedFile &opened, const ImageOrigin &origin, const ImageLayout &layout)
{
    const FileIdentity found = FileIdentity::of(opened.status);
    if (!found.sameFile(origin.identity) || found.size != layout.size)
        throw ImageChangedOnDisk("another file took the image file's place");
    return found;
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

// What one read of the whole file finds, its sections compared with the bytes given.
struct ReadBack
{
    bool outsideAsLoaded; // every byte outside the sections, through the digests
    bool sectionsAsGiven; // the sections' bytes, byte for byte
};

ReadBack readBack(int fd, const ImageLayout &layout, const std::vector<SectionContent> &sections)
{
    std::atomic<bool> sectionsAsGiven{true};
    const std::vector<uint64_t> digests = readPieces(fd, layout.size, 0, [&](Chunk &chunk) {
        if (!blankSections(chunk.data, chunk.begin, chunk.end, sections))
            sectionsAsGiven = false;
    });
    return {digests == layout.digests, sectionsAsGiven};
}

// Reads the new file back (from the page cache, where it still is) and compares it with
// what was loaded and the sections written.
void checkCopy(int fd, const ImageLayout &layout, const std::vector<SectionContent> &sections)
{
    const ReadBack copy = readBack(fd, layout, sections);
    if (!copy.outsideAsLoaded)
        throw ImageChangedOnDisk("the image file changed on disk after it was loaded");
    if (!copy.sectionsAsGiven)
        throw std::system_error(std::make_error_code(std::errc::io_error), "sections read back differ");
}

// Whether the open file holds the image as loaded or last saved, its sections' stored
// bytes included.
bool holdsStoredImage(int fd, const ImageLayout &layout, std::vector<SectionContent> sections)
{
    for (SectionContent &section : sections)
        section.data = section.stored;
    const ReadBack file = readBack(fd, layout, sections);
    return file.outsideAsLoaded && file.sectionsAsGiven;
}

} // namespace

FileIdentity FileIdentity::of(const struct stat &status)
{
    return {status.st_dev, status.st_ino, uint64_t(status.st_size), coarsened(status.st_ctim),
            coarsened(status.st_mtim)};
}

bool FileIdentity::settledBefore(const timespec &moment) const
{
    const bool wholeSeconds = changed.tv_nsec == 0 && modified.tv_nsec == 0;
    const int64_t grain = std::max(wholeSeconds ? wholeSecondGrain : fineGrain, int64_t(timeStampGrain().count()));
    return std::max(nanoseconds(changed), nanoseconds(modified)) + grain + clockMargin < nanoseconds(moment);
}

timespec timeNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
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
    const timespec start = timeNow();
    const OpenedFile opened = openOrigin(origin);
    const FileDescriptor &source = opened.fd;
    const FileIdentity before = checkIdentity(opened, origin, layout);
    checkStoredSections(source.get(), sections);

    // A link is written through only where the user chose it: the one picked for Save as,
    // as the file it leads to, or the one the image was loaded through, which must still
    // lead to the loaded file. A link that leads to no file would have the save create one
    // wherever it points.
    const bool inPlace = target == origin.path;
    std::filesystem::path file = target;
    if (inPlace ? origin.pathIsLink : std::filesystem::is_symlink(target)) {
        std::error_code error;
        if (!inPlace && !std::filesystem::exists(target, error))
            throw TargetLinkLeadsNowhere("the target is a link to no file");
        file = std::filesystem::weakly_canonical(target);
    }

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

    // A write after its stretch was copied is not in the copy, yet it was made to the loaded
    // file: replacing that file would lose it, and the copy would not be what the file now
    // holds. Time stamps older than the save's start by more than their grain move with such
    // a write; younger ones may not, and then only the file's bytes tell.
    const auto unwritten = [&](const struct stat &status) {
        const FileIdentity now = FileIdentity::of(status);
        return now.sameFile(before) && now.size == before.size && sameTime(now.modified, before.modified)
               && (before.settledBefore(start) || holdsStoredImage(source.get(), layout, sections));
    };
    timespec renamed{};
    struct stat saved
    {};
    try {
        saved = replacement.commit(
            replacesOrigin ? source.get() : -1,
            [&] {
                if (!identityOf(source.get()).untouchedSince(before))
                    throw ImageChangedOnDisk("the image file changed on disk during the save");
                renamed = timeNow();
            },
            replacesOrigin ? std::function<bool(const struct stat &)>(unwritten) : nullptr);
    } catch (const TargetReplaced &) {
        if (inPlace || replacesOrigin)
            throw ImageChangedOnDisk("another file took the image file's place");
        throw std::system_error(std::make_error_code(std::errc::file_exists), "the target changed during the save");
    }
    std::error_code ignored;
    return {target, std::filesystem::is_symlink(target, ignored), FileIdentity::of(saved), renamed};
}

ImageOrigin confirmImageFile(const ImageOrigin &origin, const ImageLayout &layout,
                             const std::vector<SectionContent> &sections)
{
    const timespec start = timeNow();
    const OpenedFile opened = openOrigin(origin);
    const FileIdentity found = checkIdentity(opened, origin, layout);
    // Unmoved time stamps that were settled when the bytes were seen prove them unwritten;
    // otherwise (a touch, a write within their grain) the file is read.
    if (found.untouchedSince(origin.identity) && origin.identity.settledBefore(origin.seenAt))
        return origin;
    if (!holdsStoredImage(opened.fd.get(), layout, sections))
        throw ImageChangedOnDisk("the image file changed on disk after it was loaded");
    return {origin.path, origin.pathIsLink, found, start};
}

} // namespace orvik
