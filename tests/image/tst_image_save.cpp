// Saving never destroys the only copy: failures leave the original file byte for byte.
#include "Image.h"
#include "ImageException.h"
#include "ImageTestSupport.h"
#include "SectionKey.h"
#include "TestSupport.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

std::string saveError(const std::string &path)
{
    return "Failed to save image file \"" + path + "\"\r\n";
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

    EXPECT_EQ(testsupport::readFile(path), markedSection(HYBRID_DATABASE, std::string("new\0", 4)) + original.substr(original.size() - 4096));
    EXPECT_EQ(permissionsOf(path), 0640u);
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"image.iso"});
}

// A save that is killed has written into a file without a name: nothing of it
// stays beside the image, and no later save has anything to clean up.
TEST_F(ImageSaving, KilledMidwayLeavesNothingBehind)
{
    auto image = makeImage(dir.path(), 96u << 20);
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    const std::string target = dir.file("copy.iso");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        image->saveAs(target);
        ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (!WIFSIGNALED(status))
        GTEST_SKIP() << "the save ended before it could be killed";

    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"image.iso"});
    EXPECT_EQ(testsupport::readFile(path), original);
}

// The image's bytes are the file's it was loaded from. When another program rewrites or
// cuts short that file while the image is open, those bytes are no longer what was loaded:
// reading goes on without a crash, but nothing is written into the image or saved anywhere.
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
    {"RewrittenInPlace",
     [](const std::string &path, uint64_t) {
         std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(5000);
         file << "another program's bytes";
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
{
};

TEST_P(ChangedImageFile, IsNeitherWrittenNorSaved)
{
    auto image = makeImage(dir.path(), 64 * 1024);
    ASSERT_TRUE(image);
    // File times may be as coarse as the kernel's tick: a rewrite must come later than it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    GetParam().change(path, original.size());
    const std::string changed = testsupport::readFile(path);

    // The section lies at the start of the file, past its end once it was cut to nothing.
    const std::vector<unsigned char> data = image->sectionData(HYBRID_DATABASE);
    EXPECT_EQ(data.size(), 4u);
    try {
        image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
        FAIL() << "the section was written";
    } catch (const ImageException &e) {
        EXPECT_EQ(std::string(e.what()),
                  "The image file changed on disk after it was loaded, path = \"" + path + "\"\r\n");
    }
    const std::string target = dir.file("copy.iso");
    EXPECT_THROW(image->saveAs(target), ImageException);
    EXPECT_FALSE(std::filesystem::exists(target));
    image->save();
    EXPECT_EQ(testsupport::readFile(path), changed);
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"image.iso"});
}

INSTANTIATE_TEST_SUITE_P(ImageSaving, ChangedImageFile, ::testing::ValuesIn(fileChanges),
                         [](const auto &info) { return std::string(info.param.name); });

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

// More images open at once than the process watches mappings for: the rest are read into
// memory and behave the same.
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

TEST_F(ImageSaving, IntoAFolderThatCannotBeWrittenLeavesEverythingAsItWas)
{
    const std::string folder = dir.file("readonly");
    std::filesystem::create_directory(folder);
    // Root ignores permission bits; a read-only mount stops it.
    std::unique_ptr<imagetest::TmpfsMount> mount;
    if (geteuid() == 0 && !(mount = imagetest::TmpfsMount::mount(folder, "size=1m")))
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
    auto mount = imagetest::TmpfsMount::mount(folder, "size=1m");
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
