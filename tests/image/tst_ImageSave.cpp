// Saving never destroys the only copy: failures leave the original file byte for byte.
// Image's save, with failures injected through FileHooks.
#include "FileDescriptor.h"
#include "FileHooks.h"
#include "Image.h"
#include "ImageException.h"
#include "ImageFile.h"
#include "ImageTestSupport.h"
#include "SectionKey.h"
#include "SectionMarkers.h"
#include "TestSupport.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

using namespace orvik;
using imagetest::bytes;
using imagetest::markedSection;
using imagetest::text;

namespace {

std::vector<std::string> folderEntries(const std::string &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t permissionsOf(const std::string &path)
{
    struct stat status
    {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

std::string saveError(const std::string &path)
{
    return "Failed to save image file \"" + path + "\"\r\n";
}

std::string changedOnDisk(const std::string &path)
{
    return "The image file changed on disk after it was loaded, path = \"" + path + "\"\r\n";
}

// Bytes at `offset` of the file rewritten in place, by another program.
void rewriteAt(const std::string &path, uint64_t offset, const std::string &bytes)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(std::streamoff(offset));
    file << bytes;
}

// Steps in at one point of every save while it lives.
class SaveHookScope
{
public:
    SaveHookScope(SavePoint point, std::function<void()> action)
    {
        setSaveHook([point, action = std::move(action)](SavePoint reached) {
            if (reached == point)
                action();
        });
    }
    ~SaveHookScope() { setSaveHook({}); }
    SaveHookScope(const SaveHookScope &) = delete;
    SaveHookScope &operator=(const SaveHookScope &) = delete;
};

// Time stamps as a file system keeps them whose grain is far coarser than a test lasts:
// another program's write leaves them as they were, as one within the second does on ext2.
class CoarseTimeStamps
{
public:
    CoarseTimeStamps() { setTimeStampGrain(std::chrono::hours(24 * 365)); }
    ~CoarseTimeStamps() { setTimeStampGrain(std::chrono::nanoseconds(0)); }
    CoarseTimeStamps(const CoarseTimeStamps &) = delete;
    CoarseTimeStamps &operator=(const CoarseTimeStamps &) = delete;
};

// Bytes this process has read through system calls so far, from the page cache or a disk.
uint64_t bytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    for (std::string label; io >> label;) {
        uint64_t count = 0;
        io >> count;
        if (label == "rchar:")
            return count;
    }
    return 0;
}

// Saves the image as `target` in a child process that is killed when the save reaches
// `point`; false when the save ended any other way.
bool killedSavingAt(IImage &image, const std::string &target, SavePoint point)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        setSaveHook([point](SavePoint reached) {
            if (reached == point)
                ::raise(SIGKILL);
        });
        image.saveAs(target);
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class ImageSaving : public ::testing::Test
{
protected:
    // An image of about `size` bytes with a hybrid database section, written to `folder`.
    std::shared_ptr<IImage> makeImage(const std::string &folder, size_t size = 4096)
    {
        original = markedSection(HYBRID_DATABASE, "list") + std::string(size, 'i');
        path = folder + "/image.iso";
        testsupport::writeFile(path, original);
        return createImage(path, {});
    }

    void expectSaveFails(const std::function<void()> &save, const std::string &target,
                         ImageException::Cause cause = ImageException::Cause::Other)
    {
        try {
            save();
            FAIL() << "saving succeeded";
        } catch (const ImageException &e) {
            EXPECT_EQ(std::string(e.what()), saveError(target));
            EXPECT_EQ(e.cause(), cause);
        }
    }

    void expectRefused(const std::function<void()> &save, ImageException::Cause cause)
    {
        try {
            save();
            FAIL() << "saving succeeded";
        } catch (const ImageException &e) {
            EXPECT_EQ(e.cause(), cause) << e.what();
        }
    }

    void expectChangedOnDisk(const std::function<void()> &save, const std::string &loadedFrom)
    {
        try {
            save();
            FAIL() << "saving succeeded";
        } catch (const ImageException &e) {
            EXPECT_EQ(std::string(e.what()), changedOnDisk(loadedFrom));
            EXPECT_EQ(e.cause(), ImageException::Cause::ChangedOnDisk);
        }
    }

    // The image as saved with `data` in its hybrid database section.
    std::string savedWith(const std::string &data) const
    {
        std::string expected = original;
        const std::string section = markedSection(HYBRID_DATABASE, data + std::string(4 - data.size(), '\0'));
        return expected.replace(0, section.size(), section);
    }

    testsupport::TempDir dir;
    std::string original;
    std::string path;
};

TEST_F(ImageSaving, ReplacesTheFileKeepingItsPermissionsAndLeavesNoTemporaryFile)
{
    auto image = makeImage(dir.path());
    ::chmod(path.c_str(), 0640);
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    image->save();

    EXPECT_EQ(testsupport::readFile(path),
              markedSection(HYBRID_DATABASE, std::string("new\0", 4)) + original.substr(original.size() - 4096));
    EXPECT_EQ(permissionsOf(path), 0640u);
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"image.iso"});
}

// A save killed while it copies has written into a file without a name: nothing of it
// stays beside the image. The kill comes from the save itself, at a fixed point, so the
// test checks the same moment on every machine.
TEST_F(ImageSaving, KilledMidwayLeavesNothingBehind)
{
    auto image = makeImage(dir.path(), 20u << 20);
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    ASSERT_TRUE(killedSavingAt(*image, dir.file("copy.iso"), SavePoint::Copying)) << "the save was not killed";

    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"image.iso"});
    EXPECT_EQ(testsupport::readFile(path), original);
}

// Another program changes the image file after the load: a save must neither copy its
// bytes into a new file nor write the sections into the middle of them. The edit stays
// pending, and the file stays as the other program left it.
struct FileChange
{
    const char *name;
    void (*change)(const std::string &path, uint64_t size);
};

void PrintTo(const FileChange &change, std::ostream *out)
{
    *out << change.name;
}

const FileChange fileChanges[] = {
    {"RewrittenInPlace", [](const std::string &path, uint64_t) { rewriteAt(path, 5000, "another program's bytes"); }},
    // A rewrite that put the old modification time back: only the content tells.
    {"RewrittenWithItsTimePutBack",
     [](const std::string &path, uint64_t size) {
         struct stat before
         {};
         ASSERT_EQ(::stat(path.c_str(), &before), 0);
         rewriteAt(path, size - 100, "another program's bytes");
         const timespec times[2] = {before.st_atim, before.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
     }},
    // A section's bytes are in no digest: the save looks at them on their own. Another
    // program's edit there would be lost under the tool's own.
    {"SectionRewrittenInPlace",
     [](const std::string &path, uint64_t) {
         rewriteAt(path, sectionMarkers().at(HYBRID_DATABASE).start.size(), "LIST");
     }},
    {"CutShort", [](const std::string &path, uint64_t) { ASSERT_EQ(::truncate(path.c_str(), 100), 0); }},
    {"CutToNothing", [](const std::string &path, uint64_t) { ASSERT_EQ(::truncate(path.c_str(), 0), 0); }},
    {"CutShortAndGrownBack",
     [](const std::string &path, uint64_t size) {
         ASSERT_EQ(::truncate(path.c_str(), 100), 0);
         ASSERT_EQ(::truncate(path.c_str(), off_t(size)), 0);
     }},
};

class ChangedImageFile : public ImageSaving, public ::testing::WithParamInterface<FileChange>
{};

TEST_P(ChangedImageFile, IsNeitherCopiedNorWrittenInto)
{
    auto image = makeImage(dir.path(), 64 * 1024);
    ASSERT_TRUE(image);
    GetParam().change(path, original.size());
    const std::string changed = testsupport::readFile(path);

    // The sections are the image's own: they read as loaded and take the edit.
    EXPECT_EQ(text(image->sectionData(HYBRID_DATABASE)), "list");
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    const std::string target = dir.file("copy.iso");
    expectChangedOnDisk([&] { image->saveAs(target); }, path);
    expectChangedOnDisk([&] { image->save(); }, path);
    EXPECT_EQ(testsupport::readFile(path), changed);
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"image.iso"});
    EXPECT_EQ(image->path(), path);
}

// With nothing to write the save still looks at the file: it refuses the changed file, in
// place and as Save as to the image's own path, and writes nothing. Where the time stamps'
// grain hides the change, the file's bytes still tell.
TEST_P(ChangedImageFile, IsRefusedBySavesWithoutEdits)
{
    for (const bool coarse : {false, true}) {
        std::optional<CoarseTimeStamps> grain;
        if (coarse)
            grain.emplace();
        auto image = makeImage(dir.path(), 64 * 1024);
        ASSERT_TRUE(image);
        GetParam().change(path, original.size());
        const std::string changed = testsupport::readFile(path);

        expectChangedOnDisk([&] { image->save(); }, path);
        expectChangedOnDisk([&] { image->saveAs(path); }, path);
        EXPECT_EQ(testsupport::readFile(path), changed) << coarse;
        EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"image.iso"}) << coarse;
    }
}

INSTANTIATE_TEST_SUITE_P(ImageSaving, ChangedImageFile, ::testing::ValuesIn(fileChanges),
                         [](const auto &info) { return std::string(info.param.name); });

// Another file, or none, at the image's path after the load: the save refuses whether it
// has anything to write or not, says which, and leaves the path as it found it.
struct PathChange
{
    const char *name;
    void (*change)(const std::string &path);
    ImageException::Cause cause;
};

void PrintTo(const PathChange &change, std::ostream *out)
{
    *out << change.name;
}

class ImageFileReplacedAfterTheLoad : public ImageSaving, public ::testing::WithParamInterface<PathChange>
{};

TEST_P(ImageFileReplacedAfterTheLoad, IsRefusedWithOrWithoutEdits)
{
    for (const bool edited : {false, true}) {
        const std::string folder = dir.file(edited ? "edited" : "unedited");
        std::filesystem::create_directory(folder);
        auto image = makeImage(folder);
        ASSERT_TRUE(image);
        if (edited)
            image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
        GetParam().change(path);
        const std::vector<std::string> entries = folderEntries(folder);
        std::error_code error;
        const bool exists = std::filesystem::exists(path, error);
        const std::string now = exists ? testsupport::readFile(path) : std::string();

        expectRefused([&] { image->save(); }, GetParam().cause);
        expectRefused([&] { image->saveAs(path); }, GetParam().cause);
        EXPECT_EQ(folderEntries(folder), entries) << edited;
        EXPECT_EQ(std::filesystem::exists(path, error), exists) << edited;
        if (exists) {
            EXPECT_EQ(testsupport::readFile(path), now) << edited;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ImageSaving, ImageFileReplacedAfterTheLoad,
    ::testing::Values(PathChange{"Deleted", [](const std::string &path) { ASSERT_EQ(::unlink(path.c_str()), 0); },
                                 ImageException::Cause::FileGone},
                      // The same bytes, yet another file: the image is no longer the one loaded.
                      PathChange{"AnotherImageMovedIntoItsPlace",
                                 [](const std::string &path) {
                                     const std::string other = path + ".other";
                                     testsupport::writeFile(other, testsupport::readFile(path));
                                     ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
                                 },
                                 ImageException::Cause::ChangedOnDisk},
                      PathChange{"LinkToTheImageInItsPlace",
                                 [](const std::string &path) {
                                     const std::string moved = path + ".moved";
                                     ASSERT_EQ(::rename(path.c_str(), moved.c_str()), 0);
                                     ASSERT_EQ(::symlink(moved.c_str(), path.c_str()), 0);
                                 },
                                 ImageException::Cause::ChangedOnDisk}),
    [](const auto &info) { return std::string(info.param.name); });

// An image whose time stamps had settled before the load is confirmed from them alone: a
// save without edits reads none of its bytes. A bare touch moves them, and the file is read
// to find it unchanged; a write moves them too, and is refused.
TEST_F(ImageSaving, SaveWithoutEditsReadsTheFileOnlyWhereItsTimeStampsMoved)
{
    makeImage(dir.path(), 4u << 20);
    struct stat status
    {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The stamps settle within their grain and a second's margin: three seconds at most.
    for (int wait = 0; wait < 250 && !FileIdentity::of(status).settledBefore(timeNow()); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(FileIdentity::of(status).settledBefore(timeNow())) << "the image's time stamps never settled";
    auto image = createImage(path, {});
    ASSERT_TRUE(image);

    uint64_t before = bytesReadSoFar();
    image->save();
    image->saveAs(path);
    EXPECT_LT(bytesReadSoFar() - before, 64u * 1024) << "the unchanged file was read";

    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), nullptr, 0), 0);
    before = bytesReadSoFar();
    image->save();
    EXPECT_GE(bytesReadSoFar() - before, original.size()) << "the touched file was not read";
    EXPECT_EQ(testsupport::readFile(path), original);

    rewriteAt(path, 5000, "another program's bytes");
    expectChangedOnDisk([&] { image->save(); }, path);
}

// The same changes while a save runs: before its copy is complete, and between the copy
// and the rename. The image is larger than one copied stretch, so the first change lands
// in bytes not yet copied.
struct ChangeDuringSave
{
    FileChange change;
    SavePoint point;
    bool inPlace;
};

void PrintTo(const ChangeDuringSave &c, std::ostream *out)
{
    *out << c.change.name << (c.point == SavePoint::Copying ? " while copying" : " once copied")
         << (c.inPlace ? " in place" : " as a new file");
}

std::vector<ChangeDuringSave> changesDuringSave()
{
    std::vector<ChangeDuringSave> cases;
    for (const FileChange &change : fileChanges) {
        for (SavePoint point : {SavePoint::Copying, SavePoint::Copied}) {
            for (bool inPlace : {false, true})
                cases.push_back({change, point, inPlace});
        }
    }
    return cases;
}

class ImageFileChangedDuringSave : public ImageSaving, public ::testing::WithParamInterface<ChangeDuringSave>
{};

TEST_P(ImageFileChangedDuringSave, FailsTheSaveAndLeavesBothFiles)
{
    const ChangeDuringSave &c = GetParam();
    auto image = makeImage(dir.path(), 20u << 20);
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    const std::string target = c.inPlace ? path : dir.file("copy.iso");
    {
        const SaveHookScope hook(c.point, [&] { c.change.change(path, original.size()); });
        expectChangedOnDisk([&] { c.inPlace ? image->save() : image->saveAs(target); }, path);
    }
    const std::string changed = testsupport::readFile(path);
    EXPECT_NE(changed, original);
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"image.iso"});
    EXPECT_EQ(image->path(), path);
}

INSTANTIATE_TEST_SUITE_P(ImageSaving, ImageFileChangedDuringSave, ::testing::ValuesIn(changesDuringSave()),
                         [](const auto &info) {
                             const ChangeDuringSave &c = info.param;
                             return std::string(c.change.name)
                                    + (c.point == SavePoint::Copying ? "WhileCopying" : "OnceCopied")
                                    + (c.inPlace ? "InPlace" : "AsNewFile");
                         });

// Touching the file, or anything else that leaves its bytes as loaded, is no change: both
// saves go on, and the next one goes on from the file just written.
TEST_F(ImageSaving, TouchedButUnchangedFileStillSaves)
{
    auto image = makeImage(dir.path());
    const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), longAgo, 0), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    image->setSectionData(HYBRID_DATABASE, bytes("one"), false);
    image->save();
    EXPECT_EQ(testsupport::readFile(path), savedWith("one"));

    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), longAgo, 0), 0);
    image->setSectionData(HYBRID_DATABASE, bytes("two"), false);
    const std::string copy = dir.file("copy.iso");
    image->saveAs(copy);
    EXPECT_EQ(testsupport::readFile(copy), savedWith("two"));
}

// After Save as, the image is the new file: the one it was loaded from may change as it
// likes, and a change to the new one is caught.
TEST_F(ImageSaving, AfterSaveAsOnlyTheNewFileCounts)
{
    auto image = makeImage(dir.path());
    image->setSectionData(HYBRID_DATABASE, bytes("one"), false);
    const std::string copy = dir.file("copy.iso");
    image->saveAs(copy);
    rewriteAt(path, 5000, "another program's bytes");
    const std::string changedOriginal = testsupport::readFile(path);

    image->setSectionData(HYBRID_DATABASE, bytes("two"), false);
    image->save();
    EXPECT_EQ(testsupport::readFile(copy), savedWith("two"));
    EXPECT_EQ(testsupport::readFile(path), changedOriginal);

    rewriteAt(copy, 5000, "another program's bytes");
    image->setSectionData(HYBRID_DATABASE, bytes("3"), false);
    expectChangedOnDisk([&] { image->save(); }, copy);
}

// Another file at the image's path, after the tool's own first save in place: moved there,
// or written by a second copy of the tool that loaded the same file. Neither is
// overwritten.
TEST_F(ImageSaving, AnotherFileAtThePathAfterASaveIsNotOverwritten)
{
    auto image = makeImage(dir.path());
    auto second = createImage(path, {});
    image->setSectionData(HYBRID_DATABASE, bytes("one"), false);
    image->save();

    second->setSectionData(HYBRID_DATABASE, bytes("two"), false);
    expectChangedOnDisk([&] { second->save(); }, path);
    EXPECT_EQ(testsupport::readFile(path), savedWith("one"));

    const std::string other = dir.file("other.iso");
    testsupport::writeFile(other, savedWith("mv"));
    ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
    image->setSectionData(HYBRID_DATABASE, bytes("3"), false);
    expectChangedOnDisk([&] { image->save(); }, path);
    EXPECT_EQ(testsupport::readFile(path), savedWith("mv"));
}

// A link put in the image's place after the load, by anyone who may write its folder, is
// never written through: not to another file, and not even to the loaded one.
TEST_F(ImageSaving, LinkPutInTheImagesPlaceIsNotWrittenThrough)
{
    auto image = makeImage(dir.path());
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    const std::string secret = dir.file("secret");
    testsupport::writeFile(secret, "only root may read this");
    ::chmod(secret.c_str(), 0600);
    const std::string moved = dir.file("moved.iso");
    ASSERT_EQ(::rename(path.c_str(), moved.c_str()), 0);

    for (const std::string &linked : {secret, moved}) {
        ::unlink(path.c_str());
        ASSERT_EQ(::symlink(linked.c_str(), path.c_str()), 0);
        expectChangedOnDisk([&] { image->save(); }, path);
        EXPECT_TRUE(std::filesystem::is_symlink(path));
    }
    EXPECT_EQ(testsupport::readFile(secret), "only root may read this");
    EXPECT_EQ(testsupport::readFile(moved), original);
}

// Another program puts a file or a link at the target after the save's last look at the
// path, right before the new file takes its place: the save replaces nothing, says so, and
// leaves the other file, the loaded one and the folder as they were.
struct LastMomentSwap
{
    const char *name;
    bool inPlace; // else Save as to a name where there was no file
    bool link;    // else a file moved there
};

class SwappedInAtTheLastMoment : public ImageSaving, public ::testing::WithParamInterface<LastMomentSwap>
{};

TEST_P(SwappedInAtTheLastMoment, IsNeitherReplacedNorWrittenThrough)
{
    const LastMomentSwap swap = GetParam();
    auto image = makeImage(dir.path());
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    const std::string target = swap.inPlace ? path : dir.file("copy.iso");
    const std::string other = dir.file("other");
    testsupport::writeFile(other, "another program's file");
    struct stat otherStatus
    {};
    ASSERT_EQ(::stat(other.c_str(), &otherStatus), 0);
    const std::string moved = dir.file("moved.iso");
    {
        const SaveHookScope hook(SavePoint::Renaming, [&] {
            if (swap.inPlace) {
                ASSERT_EQ(::rename(path.c_str(), moved.c_str()), 0);
            }
            const int put =
                swap.link ? ::symlink(other.c_str(), target.c_str()) : ::rename(other.c_str(), target.c_str());
            ASSERT_EQ(put, 0);
        });
        if (swap.inPlace)
            expectChangedOnDisk([&] { image->save(); }, path);
        else
            expectSaveFails([&] { image->saveAs(target); }, target);
    }

    const std::string otherNow = swap.link ? other : target;
    struct stat otherNowStatus
    {};
    ASSERT_EQ(::stat(otherNow.c_str(), &otherNowStatus), 0);
    EXPECT_EQ(otherNowStatus.st_ino, otherStatus.st_ino);
    EXPECT_EQ(testsupport::readFile(otherNow), "another program's file");
    EXPECT_EQ(std::filesystem::is_symlink(target), swap.link);
    EXPECT_EQ(testsupport::readFile(swap.inPlace ? moved : path), original);
    std::vector<std::string> expected{"image.iso", swap.inPlace ? "moved.iso" : "copy.iso"};
    if (swap.link)
        expected.push_back("other");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(dir.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(ImageSaving, SwappedInAtTheLastMoment,
                         ::testing::Values(LastMomentSwap{"FileMovedOverTheImage", true, false},
                                           LastMomentSwap{"LinkInTheImagesPlace", true, true},
                                           LastMomentSwap{"FileMovedToTheNewName", false, false},
                                           LastMomentSwap{"LinkAtTheNewName", false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// File systems that refuse renameat2's exchange and no-replace get a plain rename right
// after the save's last look at the path: the save still replaces the file, keeps its mode
// and leaves no temporary file, and a file put at the target before that look is neither
// replaced nor written through.
class PlainRenameOnly
{
public:
    PlainRenameOnly() { setCheckedRenameAllowed(false); }
    ~PlainRenameOnly() { setCheckedRenameAllowed(true); }
    PlainRenameOnly(const PlainRenameOnly &) = delete;
    PlainRenameOnly &operator=(const PlainRenameOnly &) = delete;
};

struct PlainRenameCase
{
    const char *name;
    bool inPlace;      // else Save as to a name where there was no file
    bool linkPutThere; // a link to another file put at the target once the copy is written
};

class SavedWithAPlainRename : public ImageSaving, public ::testing::WithParamInterface<PlainRenameCase>
{};

TEST_P(SavedWithAPlainRename, ReplacesOnlyTheFileItLookedAt)
{
    const PlainRenameCase &param = GetParam();
    auto image = makeImage(dir.path());
    ::chmod(path.c_str(), 0604);
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    const std::string target = param.inPlace ? path : dir.file("copy.iso");
    const std::string other = dir.file("other");
    const std::string moved = dir.file("moved.iso");
    testsupport::writeFile(other, "another program's file");
    const PlainRenameOnly plain;
    const mode_t previousUmask = ::umask(027);
    {
        const SaveHookScope hook(SavePoint::Copied, [&] {
            if (!param.linkPutThere)
                return;
            if (param.inPlace) {
                ASSERT_EQ(::rename(path.c_str(), moved.c_str()), 0);
            }
            ASSERT_EQ(::symlink(other.c_str(), target.c_str()), 0);
        });
        if (!param.linkPutThere && param.inPlace)
            image->save();
        else if (!param.linkPutThere)
            image->saveAs(target);
        else if (param.inPlace)
            expectChangedOnDisk([&] { image->save(); }, path);
        else
            expectSaveFails([&] { image->saveAs(target); }, target);
    }
    ::umask(previousUmask);

    std::vector<std::string> expected{"image.iso", "other"};
    if (param.linkPutThere) {
        EXPECT_TRUE(std::filesystem::is_symlink(target));
        EXPECT_EQ(testsupport::readFile(other), "another program's file");
        EXPECT_EQ(testsupport::readFile(param.inPlace ? moved : path), original);
        expected.push_back(param.inPlace ? "moved.iso" : "copy.iso");
    } else {
        EXPECT_EQ(testsupport::readFile(target), savedWith("new"));
        EXPECT_EQ(permissionsOf(target), param.inPlace ? 0604u : 0640u);
        if (!param.inPlace)
            expected.push_back("copy.iso");
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(dir.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(ImageSaving, SavedWithAPlainRename,
                         ::testing::Values(PlainRenameCase{"InPlace", true, false},
                                           PlainRenameCase{"AsANewFile", false, false},
                                           PlainRenameCase{"InPlaceWithALinkInTheImagesPlace", true, true},
                                           PlainRenameCase{"AsANewFileWithALinkAtTheNewName", false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// Another program writes the image after the save's last look at it, right before the new
// file takes its place: the file taken out is put back, with that write, and the save
// refuses. The image's time is set back first, so that the write moves it whatever the
// clock's grain.
TEST_F(ImageSaving, WrittenRightBeforeTheReplacementIsPutBack)
{
    makeImage(dir.path());
    const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), anHourAgo, 0), 0);
    auto image = createImage(path, {});
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    {
        const SaveHookScope hook(SavePoint::Renaming, [&] { rewriteAt(path, 3000, "another program's bytes"); });
        expectChangedOnDisk([&] { image->save(); }, path);
    }
    EXPECT_EQ(testsupport::readFile(path), std::string(original).replace(3000, 23, "another program's bytes"));
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"image.iso"});
}

// Where time stamps are coarse, another program's write during the save may leave them as
// they were: the file the new one replaces is then read before it goes, and put back with
// the write when it differs from the loaded image. On both roads: after the exchange, and at
// the last look before a plain rename. The first write lands in bytes already copied.
struct WriteWithinTheGrain
{
    const char *name;
    SavePoint point;
    bool plainRename;
    bool inSection;
};

void PrintTo(const WriteWithinTheGrain &write, std::ostream *out)
{
    *out << write.name;
}

class WrittenDuringTheSaveWithinTheStampsGrain : public ImageSaving,
                                                 public ::testing::WithParamInterface<WriteWithinTheGrain>
{};

TEST_P(WrittenDuringTheSaveWithinTheStampsGrain, IsPutBackAndRefused)
{
    const WriteWithinTheGrain &write = GetParam();
    const CoarseTimeStamps coarse;
    auto image = makeImage(dir.path(), 20u << 20);
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    std::optional<PlainRenameOnly> plain;
    if (write.plainRename)
        plain.emplace();
    const uint64_t offset = write.inSection ? sectionMarkers().at(HYBRID_DATABASE).start.size() : 3000;
    const std::string written = write.inSection ? "LIST" : "another program's bytes";
    {
        const SaveHookScope hook(write.point, [&] { rewriteAt(path, offset, written); });
        expectChangedOnDisk([&] { image->save(); }, path);
    }
    EXPECT_EQ(testsupport::readFile(path), std::string(original).replace(offset, written.size(), written));
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"image.iso"});

    // A save in place as the file now stands goes on, reading it from the grain's doubt.
    auto again = createImage(path, {});
    again->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    again->save();
    EXPECT_EQ(text(createImage(path, {})->sectionData(HYBRID_DATABASE)), std::string("new\0", 4));
}

INSTANTIATE_TEST_SUITE_P(
    ImageSaving, WrittenDuringTheSaveWithinTheStampsGrain,
    ::testing::Values(WriteWithinTheGrain{"WhileCopying", SavePoint::Copying, false, false},
                      WriteWithinTheGrain{"OnceCopied", SavePoint::Copied, false, false},
                      WriteWithinTheGrain{"RightBeforeTheExchange", SavePoint::Renaming, false, false},
                      WriteWithinTheGrain{"IntoASectionOnceCopied", SavePoint::Copied, false, true},
                      WriteWithinTheGrain{"WhileCopyingWithAPlainRename", SavePoint::Copying, true, false},
                      WriteWithinTheGrain{"RightBeforeAPlainRename", SavePoint::Renaming, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

// The same on a file system whose stamps are whole seconds (ext2 with 128-byte inodes):
// a write after the load, or during the save, mostly within the second of the load.
TEST_F(ImageSaving, OnWholeSecondStampsAWriteAfterTheLoadIsCaught)
{
    const std::string folder = dir.file("ext2");
    std::filesystem::create_directory(folder);
    const auto mount = imagetest::TestMount::ext2WithWholeSecondStamps(folder, dir.file("ext2.img"));
    if (!mount)
        GTEST_SKIP() << "cannot make and mount an ext2 on a loop device here (needs root and a free loop device)";
    auto image = makeImage(folder, 4u << 20);
    ASSERT_TRUE(image);
    struct stat status
    {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    ASSERT_EQ(status.st_mtim.tv_nsec, 0) << "the file system keeps finer stamps than whole seconds";

    rewriteAt(path, 3000, "another program's bytes");
    expectChangedOnDisk([&] { image->save(); }, path);

    image = createImage(path, {});
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    const std::string written = testsupport::readFile(path);
    {
        const SaveHookScope hook(SavePoint::Renaming, [&] { rewriteAt(path, 6000, "written during the save"); });
        expectChangedOnDisk([&] { image->save(); }, path);
    }
    EXPECT_EQ(testsupport::readFile(path), std::string(written).replace(6000, 23, "written during the save"));
    EXPECT_EQ(folderEntries(folder), (std::vector<std::string>{"image.iso", "lost+found"}));

    // A bare touch is no change.
    image = createImage(path, {});
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), nullptr, 0), 0);
    image->save();
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    image->save();
    EXPECT_EQ(text(createImage(path, {})->sectionData(HYBRID_DATABASE)), std::string("new\0", 4));
}

// A link the user chose to load through is followed by the save, and stays a link.
TEST_F(ImageSaving, LoadedThroughALinkSavesThroughIt)
{
    makeImage(dir.path());
    const std::string link = dir.file("link.iso");
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    auto image = createImage(link, {});
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    image->save();
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(testsupport::readFile(path), savedWith("new"));
}

// Between load and save the tool holds nothing of the file: a disk holding it can be
// unmounted, and a save in place frees the old file's room at once.
TEST_F(ImageSaving, LoadedImageHoldsNoDescriptorOfItsFile)
{
    auto image = makeImage(dir.path());
    ASSERT_TRUE(image);
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        EXPECT_NE(std::filesystem::read_symlink(entry.path(), error).string(), path);
    }
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        EXPECT_EQ(line.find(path), std::string::npos) << line;
}

TEST_F(ImageSaving, SavesInPlaceAgainAndAgainWhereOnlyTwoCopiesFit)
{
    const std::string folder = dir.file("small");
    std::filesystem::create_directory(folder);
    auto mount = imagetest::TestMount::tmpfs(folder, "size=7m");
    if (!mount)
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    auto image = makeImage(folder, 3u << 20);
    ASSERT_TRUE(image);
    for (const std::string data : {"one", "two", "3"}) {
        image->setSectionData(HYBRID_DATABASE, bytes(data), false);
        EXPECT_NO_THROW(image->save()) << data;
        EXPECT_EQ(testsupport::readFile(path), savedWith(data));
    }
}

// Saving in place replaces the file the image was loaded from; the image still holds that
// file's bytes, and later saves go on from them.
TEST_F(ImageSaving, SavedInPlaceSavesAgain)
{
    auto image = makeImage(dir.path());
    image->setSectionData(HYBRID_DATABASE, bytes("one"), false);
    image->save();
    image->setSectionData(HYBRID_DATABASE, bytes("two"), false);
    image->save();
    image->saveAs(dir.file("copy.iso"));

    const std::string expected = markedSection(HYBRID_DATABASE, std::string("two\0", 4)) + std::string(4096, 'i');
    EXPECT_EQ(testsupport::readFile(path), expected);
    EXPECT_EQ(testsupport::readFile(dir.file("copy.iso")), expected);
}

// Many images open at once: none holds anything of its file, and each saves its own.
TEST_F(ImageSaving, ManyImagesOpenAtOnceAllLoadAndSave)
{
    std::vector<std::shared_ptr<IImage>> images;
    for (int i = 0; i < 80; ++i) {
        const std::string file = dir.file("image" + std::to_string(i) + ".iso");
        testsupport::writeFile(file, markedSection(HYBRID_DATABASE, "list") + std::to_string(i));
        images.push_back(createImage(file, {}));
        ASSERT_TRUE(images.back()) << i;
    }
    for (int i = 0; i < 80; ++i) {
        images[size_t(i)]->setSectionData(HYBRID_DATABASE, bytes("new"), false);
        images[size_t(i)]->save();
        EXPECT_EQ(testsupport::readFile(dir.file("image" + std::to_string(i) + ".iso")),
                  markedSection(HYBRID_DATABASE, std::string("new\0", 4)) + std::to_string(i));
    }
}

TEST_F(ImageSaving, ThroughASymbolicLinkKeepsTheLink)
{
    auto image = makeImage(dir.path());
    const std::string link = dir.file("link.iso");
    ::symlink(path.c_str(), link.c_str());
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    image->saveAs(link);

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(text(createImage(path, {})->sectionData(HYBRID_DATABASE)), std::string("new\0", 4));
}

// Save as onto a symbolic link that leads to no file is refused before anything is written:
// following it would create a file wherever the link points, which a link planted in a
// shared folder chooses. A link to a file is followed, as above.
TEST_F(ImageSaving, SaveAsOntoALinkToNoFileIsRefusedBeforeTheCopy)
{
    auto image = makeImage(dir.path());
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    const std::string link = dir.file("link.iso");
    const std::string loop = dir.file("loop.iso");
    ASSERT_EQ(::symlink(link.c_str(), loop.c_str()), 0);
    for (const std::string &leadsTo : {dir.file("nowhere.iso"), dir.file("missing/nowhere.iso"), loop}) {
        ::unlink(link.c_str());
        ASSERT_EQ(::symlink(leadsTo.c_str(), link.c_str()), 0);
        bool copied = false;
        {
            const SaveHookScope hook(SavePoint::TemporaryCreated, [&] { copied = true; });
            expectRefused([&] { image->saveAs(link); }, ImageException::Cause::LinkToNoFile);
        }
        EXPECT_FALSE(copied) << leadsTo;
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << leadsTo;
        EXPECT_EQ(folderEntries(dir.path()), (std::vector<std::string>{"image.iso", "link.iso", "loop.iso"}))
            << leadsTo;
        EXPECT_EQ(image->path(), path);
    }
    EXPECT_EQ(testsupport::readFile(path), original);
}

// In a shared folder (mode 1777) only the file's owner, the folder's owner and root may
// rename a file, even one anybody may write: a save that could not put the new file in its
// place is refused before anything is copied. Each case runs as the user it names.
struct StickyFolderCase
{
    const char *name;
    uid_t saver;
    uid_t fileOwner;
    uid_t folderOwner;
    bool refused;
};

void PrintTo(const StickyFolderCase &c, std::ostream *out)
{
    *out << c.name;
}

class SaveInAStickyFolder : public ImageSaving, public ::testing::WithParamInterface<StickyFolderCase>
{};

TEST_P(SaveInAStickyFolder, IsRefusedBeforeTheCopyUnlessTheUserMayReplaceTheFile)
{
    const StickyFolderCase &c = GetParam();
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string folder = dir.file("shared");
    std::filesystem::create_directory(folder);
    auto image = makeImage(folder);
    ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderOwner), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    ASSERT_EQ(::chown(path.c_str(), c.fileOwner, c.fileOwner), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);

    enum Outcome { Saved, Refused, FailedOtherwise, Copied = 10 };
    const int outcome = imagetest::resultInChildAs(c.saver, c.saver, [&] {
        bool copied = false;
        setSaveHook([&](SavePoint point) { copied = copied || point == SavePoint::TemporaryCreated; });
        int result = Saved;
        try {
            image->save();
        } catch (const ImageException &e) {
            result = e.cause() == ImageException::Cause::NotReplaceable ? Refused : FailedOtherwise;
        }
        return result + (copied ? Copied : 0);
    });
    EXPECT_EQ(outcome, c.refused ? Refused : Saved + Copied);
    EXPECT_EQ(testsupport::readFile(path), c.refused ? original : savedWith("new"));
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"image.iso"});
}

INSTANTIATE_TEST_SUITE_P(ImageSaving, SaveInAStickyFolder,
                         ::testing::Values(StickyFolderCase{"AnotherUsersFile", imagetest::nobody, 0, 0, true},
                                           StickyFolderCase{"OwnFile", imagetest::nobody, imagetest::nobody, 0, false},
                                           StickyFolderCase{"AnotherUsersFileInOwnFolder", imagetest::nobody, 0,
                                                            imagetest::nobody, false},
                                           StickyFolderCase{"RootSavingAnotherUsersFileInAnotherUsersFolder", 0,
                                                            imagetest::nobody, imagetest::nobody, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ImageSaving, IntoAFolderThatCannotBeWrittenLeavesEverythingAsItWas)
{
    const std::string folder = dir.file("readonly");
    std::filesystem::create_directory(folder);
    // Root ignores permission bits; a read-only mount stops it.
    std::unique_ptr<imagetest::TestMount> mount;
    if (geteuid() == 0 && !(mount = imagetest::TestMount::tmpfs(folder, "size=1m")))
        GTEST_SKIP() << "cannot mount a tmpfs here";
    auto image = makeImage(folder);
    if (mount && !mount->makeReadOnly())
        GTEST_SKIP() << "cannot remount read-only";
    if (!mount)
        ::chmod(folder.c_str(), 0555);

    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    expectSaveFails([&] { image->save(); }, path);
    const std::string newFile = folder + "/new.iso";
    expectSaveFails([&] { image->saveAs(newFile); }, newFile);

    EXPECT_EQ(testsupport::readFile(path), original);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"image.iso"});
    EXPECT_EQ(image->path(), path);

    // The change is still pending and reaches a writable place.
    const std::string elsewhere = dir.file("elsewhere.iso");
    image->saveAs(elsewhere);
    EXPECT_EQ(text(createImage(elsewhere, {})->sectionData(HYBRID_DATABASE)), std::string("new\0", 4));
    ::chmod(folder.c_str(), 0755);
}

TEST_F(ImageSaving, OntoAFullFileSystemLeavesTheOriginalAndRemovesTheTemporaryFile)
{
    const std::string folder = dir.file("small");
    std::filesystem::create_directory(folder);
    auto mount = imagetest::TestMount::tmpfs(folder, "size=1m");
    if (!mount)
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    // Two copies of the image do not fit the file system.
    auto image = makeImage(folder, 700 * 1024);
    ASSERT_TRUE(image);
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);

    expectSaveFails([&] { image->save(); }, path, ImageException::Cause::NoSpace);
    EXPECT_EQ(testsupport::readFile(path), original);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"image.iso"});

    // Nothing was marked clean: a retry on a roomier disk writes the change.
    const std::string elsewhere = dir.file("elsewhere.iso");
    image->saveAs(elsewhere);
    EXPECT_EQ(text(createImage(elsewhere, {})->sectionData(HYBRID_DATABASE)), std::string("new\0", 4));
}

TEST_F(ImageSaving, AsANewFileUsesTheUmaskAndWritesTheWholeImage)
{
    auto image = makeImage(dir.path());
    const mode_t previous = ::umask(027);
    const std::string target = dir.file("copy.iso");
    image->saveAs(target);
    ::umask(previous);
    EXPECT_EQ(permissionsOf(target), 0640u);
    EXPECT_EQ(testsupport::readFile(target), original);
    EXPECT_EQ(image->path(), target);
}

// The file just written stays in the page cache, so that loading it again reads no disk.
TEST_F(ImageSaving, SavedFileStaysInThePageCache)
{
    auto image = makeImage(dir.path(), 80u << 20);
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    const std::string copy = dir.file("copy.iso");
    image->saveAs(copy);

    const FileDescriptor fd(::open(copy.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(fd.isOpen());
    const size_t size = original.size();
    void *mapped = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd.get(), 0);
    ASSERT_NE(mapped, MAP_FAILED);
    const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident((size + page - 1) / page);
    ASSERT_EQ(::mincore(mapped, size, resident.data()), 0);
    ::munmap(mapped, size);
    const auto cached = std::count_if(resident.begin(), resident.end(), [](unsigned char p) { return p & 1; });
    // A machine short of memory may evict a few pages meanwhile, never most of them.
    EXPECT_GT(double(cached), 0.9 * double(resident.size()));
}

// Root saving a user's image in place gives the new file the user's owner, group, mode and
// extended attributes, so that the owner can go on saving it.
TEST_F(ImageSaving, InPlaceKeepsOwnerGroupModeAndExtendedAttributes)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give the image to another user";
    auto image = makeImage(dir.path());
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const bool keepsAttributes = ::setxattr(path.c_str(), "user.origin", "lab 3", 5, 0) == 0;
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    image->save();

    struct stat saved
    {};
    ASSERT_EQ(::stat(path.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, 65534u);
    EXPECT_EQ(saved.st_gid, 65534u);
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
    if (keepsAttributes) {
        char value[16] = {};
        EXPECT_EQ(::getxattr(path.c_str(), "user.origin", value, sizeof value), 5);
        EXPECT_STREQ(value, "lab 3");
    }
    EXPECT_EQ(testsupport::readFile(path), savedWith("new"));
}

// Where the file system has no unnamed files, the temporary file has a name from the start:
// it is created for its owner alone, since it holds the report-signing key long before the
// final mode is set.
class NamedTemporaryFiles
{
public:
    NamedTemporaryFiles() { setUnnamedTemporaryFilesAllowed(false); }
    ~NamedTemporaryFiles() { setUnnamedTemporaryFilesAllowed(true); }
    NamedTemporaryFiles(const NamedTemporaryFiles &) = delete;
    NamedTemporaryFiles &operator=(const NamedTemporaryFiles &) = delete;
};

bool isTemporaryFile(const std::string &name)
{
    return name.rfind(".kelmora-", 0) == 0 && name.size() == 21 && name.substr(17) == ".tmp";
}

TEST_F(ImageSaving, NamedTemporaryFileIsCreatedForItsOwnerOnly)
{
    auto image = makeImage(dir.path());
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    const NamedTemporaryFiles named;
    std::vector<mode_t> modes;
    const SaveHookScope hook(SavePoint::TemporaryCreated, [&] {
        for (const std::string &name : folderEntries(dir.path())) {
            if (isTemporaryFile(name))
                modes.push_back(permissionsOf(dir.file(name)));
        }
    });
    const mode_t previous = ::umask(022);
    const std::string copy = dir.file("copy.iso");
    image->saveAs(copy);
    ::umask(previous);
    EXPECT_EQ(modes, std::vector<mode_t>{0600});
    EXPECT_EQ(permissionsOf(copy), 0644u);
    EXPECT_EQ(folderEntries(dir.path()), (std::vector<std::string>{"copy.iso", "image.iso"}));
}

// A save killed after its temporary file got a name leaves that file behind; the next save
// into the same folder removes it. With unnamed files the name comes only right before the
// rename; without them it is there from the start.
struct KillPoint
{
    const char *name;
    bool unnamed;
    SavePoint point;
};

class KilledSave : public ImageSaving, public ::testing::WithParamInterface<KillPoint>
{};

TEST_P(KilledSave, LeavesNothingTheNextSaveKeeps)
{
    const KillPoint &kill = GetParam();
    auto image = makeImage(dir.path(), 1u << 20);
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    const std::string target = dir.file("copy.iso");
    setUnnamedTemporaryFilesAllowed(kill.unnamed);
    ASSERT_TRUE(killedSavingAt(*image, target, kill.point)) << "the save was not killed";
    std::vector<std::string> left = folderEntries(dir.path());
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(isTemporaryFile(left[0])) << left[0];

    image->saveAs(target);
    setUnnamedTemporaryFilesAllowed(true);
    EXPECT_EQ(folderEntries(dir.path()), (std::vector<std::string>{"copy.iso", "image.iso"}));
    EXPECT_EQ(testsupport::readFile(target), savedWith("new"));
}

INSTANTIATE_TEST_SUITE_P(ImageSaving, KilledSave,
                         ::testing::Values(KillPoint{"WithoutUnnamedFilesWhileCopying", false, SavePoint::Copying},
                                           KillPoint{"AfterNamingTheUnnamedFile", true, SavePoint::Named}),
                         [](const auto &info) { return std::string(info.param.name); });

// The temporary file of a save still running is no leftover: another save into the same
// folder meanwhile leaves it alone.
// An image may bear the name of a leftover, say one recovered from a save that was killed:
// the clean-up of leftovers spares the file a save copies from and the one it replaces.
TEST_F(ImageSaving, ImageNamedLikeALeftoverIsNeitherRemovedNorLost)
{
    makeImage(dir.path());
    const std::string named = dir.file(".kelmora-AbCdEfGh.tmp");
    ASSERT_EQ(::rename(path.c_str(), named.c_str()), 0);
    auto image = createImage(named, {});
    ASSERT_TRUE(image);
    image->setSectionData(HYBRID_DATABASE, bytes("one"), false);
    image->save();
    EXPECT_EQ(testsupport::readFile(named), savedWith("one"));

    auto other = createImage(named, {});
    ASSERT_TRUE(other);
    other->setSectionData(HYBRID_DATABASE, bytes("two"), false);
    other->saveAs(dir.file("copy.iso"));
    EXPECT_EQ(testsupport::readFile(named), savedWith("one"));
    EXPECT_EQ(testsupport::readFile(dir.file("copy.iso")), savedWith("two"));
    EXPECT_EQ(folderEntries(dir.path()), (std::vector<std::string>{".kelmora-AbCdEfGh.tmp", "copy.iso"}));
}

TEST_F(ImageSaving, TemporaryFileOfASaveStillRunningIsLeftAlone)
{
    auto image = makeImage(dir.path());
    testsupport::writeFile(dir.file("other.iso"), original);
    auto other = createImage(dir.file("other.iso"), {});
    image->setSectionData(HYBRID_DATABASE, bytes("one"), false);
    other->setSectionData(HYBRID_DATABASE, bytes("two"), false);
    const NamedTemporaryFiles named;
    bool nested = false;
    const SaveHookScope hook(SavePoint::Copied, [&] {
        if (std::exchange(nested, true))
            return;
        other->save();
    });
    image->saveAs(dir.file("copy.iso"));
    EXPECT_EQ(testsupport::readFile(dir.file("copy.iso")), savedWith("one"));
    EXPECT_EQ(testsupport::readFile(dir.file("other.iso")), savedWith("two"));
    EXPECT_EQ(folderEntries(dir.path()), (std::vector<std::string>{"copy.iso", "image.iso", "other.iso"}));
}

// Once the new file has replaced the old one the save is done, even when its folder cannot
// be synced: the image is the new file, and the next save goes there.
TEST_F(ImageSaving, FolderThatCannotBeSyncedAfterTheRenameFailsNothing)
{
    auto image = makeImage(dir.path());
    image->setSectionData(HYBRID_DATABASE, bytes("one"), false);
    const std::string copy = dir.file("copy.iso");
    {
        const SaveHookScope hook(SavePoint::SyncingFolder, [] {
            throw std::system_error(std::make_error_code(std::errc::io_error), "fsync folder");
        });
        EXPECT_NO_THROW(image->saveAs(copy));
    }
    EXPECT_EQ(image->path(), copy);
    EXPECT_EQ(testsupport::readFile(copy), savedWith("one"));
    image->setSectionData(HYBRID_DATABASE, bytes("two"), false);
    image->save();
    EXPECT_EQ(testsupport::readFile(copy), savedWith("two"));
    EXPECT_EQ(testsupport::readFile(path), original);
}

// A process that may start no more threads (a limit on the user's processes) reads the
// image with the threads it has.
TEST_F(ImageSaving, LoadsWithFewerThreadsWhereNoMoreMayBeStarted)
{
    makeImage(dir.path(), 64u << 20);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Root may start threads beyond any limit; another user may not.
        if (geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        const rlimit one{1, 1};
        if (::setrlimit(RLIMIT_NPROC, &one) != 0)
            ::_exit(3);
        try {
            std::thread([] {}).join();
            ::_exit(4); // the limit does not hold here
        } catch (const std::system_error &) {
        }
        auto image = createImage(path, {});
        ::_exit(image && text(image->sectionData(HYBRID_DATABASE)) == "list" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == 4)
        GTEST_SKIP() << "the process limit does not stop threads here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A bus error sent by another program is no fault of the image, and nothing of the image
// may swallow it: loading and saving leave the process's handling of the signal as it was
// (ended by it here; under the sanitizer, its own report).
TEST_F(ImageSaving, LeavesBusErrorsToTheProcess)
{
    const auto handler = [] {
        struct sigaction action
        {};
        ::sigaction(SIGBUS, nullptr, &action);
        return (action.sa_flags & SA_SIGINFO) ? reinterpret_cast<void *>(action.sa_sigaction)
                                              : reinterpret_cast<void *>(action.sa_handler);
    };
    void *const before = handler();
    auto image = makeImage(dir.path(), 4u << 20);
    ASSERT_TRUE(image);
    EXPECT_EQ(handler(), before);
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    image->saveAs(dir.file("copy.iso"));
    EXPECT_EQ(handler(), before);
}

// Offsets beyond 32 bits: a sparse file costs no disk until the save writes the copy.
// About 30 s and 4 GiB each of memory and disk, so it runs only when asked for.
TEST_F(ImageSaving, ImagesOf4GiBAndMoreLoadAndSaveWhole)
{
    if (!std::getenv("KELMORA_LARGE_TESTS"))
        GTEST_SKIP() << "set KELMORA_LARGE_TESTS=1 to load and save a 4 GiB image";
    constexpr uint64_t sectionAt = (uint64_t(1) << 32) + 4096;
    constexpr uint64_t size = sectionAt + 65536;
    std::ifstream meminfo("/proc/meminfo");
    std::string label;
    uint64_t availableKiB = 0;
    while (meminfo >> label >> availableKiB && label != "MemAvailable:")
        meminfo.ignore(256, '\n');
    if (availableKiB < 8 * (uint64_t(1) << 20))
        GTEST_SKIP() << "needs 8 GiB of free memory";
    const auto space = std::filesystem::space(dir.path());
    if (space.available < size + (uint64_t(1) << 30))
        GTEST_SKIP() << "needs 5 GiB of free disk";

    const std::string big = dir.file("big.iso");
    const std::string section = markedSection(HYBRID_DATABASE, "list");
    {
        const int fd = ::open(big.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t(size)), 0);
        ASSERT_EQ(::pwrite(fd, section.data(), section.size(), off_t(sectionAt)), ssize_t(section.size()));
        ::close(fd);
    }

    auto image = createImage(big, {HYBRID_DATABASE});
    ASSERT_TRUE(image);
    EXPECT_EQ(text(image->sectionData(HYBRID_DATABASE)), "list");
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    const std::string saved = dir.file("saved.iso");
    image->saveAs(saved);
    image.reset();

    EXPECT_EQ(std::filesystem::file_size(saved), size);
    std::ifstream copy(saved, std::ios::binary);
    copy.seekg(std::streamoff(sectionAt));
    std::string written(section.size(), '\0');
    copy.read(written.data(), std::streamsize(written.size()));
    EXPECT_EQ(written, markedSection(HYBRID_DATABASE, std::string("new\0", 4)));
}

} // namespace
