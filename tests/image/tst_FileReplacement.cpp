// The clean-up of leftovers beside a file being replaced removes only what a killed save could
// have left: a file of the temporary name, owned by whom this user's saves leave their files
// to, that nobody holds a lock on, or, where the file system refuses locks, that nobody wrote
// for a day. FileReplacement, with file locks turned off through FileHooks.
#include "FileHooks.h"
#include "FileReplacement.h"
#include "ImageTestSupport.h"
#include "TestSupport.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvik;
using imagetest::nobody;

namespace {

constexpr uid_t thirdUser = 12345;
const std::string leftoverName = ".kelmora-AbCdEfGh.tmp";

struct Leftover
{
    const char *name;
    uid_t saver;
    uid_t owner;                       // of the file named like a leftover
    std::optional<uid_t> replacedFile; // the owner of the file at the target, if there is one
    int heldLock;                      // LOCK_SH or LOCK_EX held by another open of the file, or 0
    bool locksRefused;                 // the file system refuses every lock
    int daysUnwritten;
    bool isLink; // the name is a symbolic link to a file of the saver's
    bool removed;
};

void PrintTo(const Leftover &leftover, std::ostream *out)
{
    *out << leftover.name;
}

class LeftoverCleanUp : public ::testing::TestWithParam<Leftover>
{
protected:
    testsupport::TempDir dir;
};

TEST_P(LeftoverCleanUp, RemovesOnlyWhatAKilledSaveLeft)
{
    const Leftover &c = GetParam();
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to other users";
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string folder = dir.file("folder");
    std::filesystem::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), c.saver, c.saver), 0);
    const std::string leftover = folder + "/" + leftoverName;
    const std::string linked = folder + "/linked";
    const std::string file = c.isLink ? linked : leftover;
    testsupport::writeFile(file, "a killed save's copy");
    ASSERT_EQ(::chown(file.c_str(), c.owner, c.owner), 0);
    // A killed save's file has the image's mode once it was given it.
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    const timespec unwritten{::time(nullptr) - c.daysUnwritten * 24 * 3600 - 60, 0};
    const timespec times[2] = {unwritten, unwritten};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    if (c.isLink) {
        ASSERT_EQ(::symlink(linked.c_str(), leftover.c_str()), 0);
    }
    const std::string target = folder + "/target.iso";
    if (c.replacedFile) {
        testsupport::writeFile(target, "the image");
        ASSERT_EQ(::chown(target.c_str(), *c.replacedFile, *c.replacedFile), 0);
        ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
    }
    const int holder = c.heldLock ? ::open(leftover.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (c.heldLock) {
        ASSERT_EQ(::flock(holder, c.heldLock), 0);
    }

    const int result = imagetest::resultInChildAs(c.saver, c.saver, [&] {
        setFileLocksAllowed(!c.locksRefused);
        try {
            const FileReplacement replacement(target);
        } catch (const std::exception &) {
            return 1;
        }
        return 0;
    });
    if (holder >= 0)
        ::close(holder);
    EXPECT_EQ(result, 0);
    std::error_code error;
    EXPECT_EQ(std::filesystem::symlink_status(leftover, error).type() == std::filesystem::file_type::not_found,
              c.removed);
    if (c.isLink) {
        EXPECT_EQ(testsupport::readFile(linked), "a killed save's copy");
    }
}

INSTANTIATE_TEST_SUITE_P(
    FileReplacement, LeftoverCleanUp,
    ::testing::Values(
        Leftover{"OwnFileNobodyHolds", 0, 0, std::nullopt, 0, false, 0, false, true},
        Leftover{"AnotherUsersFile", 0, nobody, std::nullopt, 0, false, 0, false, false},
        Leftover{"HeldWithASharedLock", 0, 0, std::nullopt, LOCK_SH, false, 0, false, false},
        Leftover{"HeldWithAnExclusiveLock", 0, 0, std::nullopt, LOCK_EX, false, 0, false, false},
        // Root gives its new file the replaced file's owner before the rename.
        Leftover{"GivenToTheReplacedFilesOwner", 0, nobody, nobody, 0, false, 0, false, true},
        Leftover{"ThirdUsersFileBesideAnotherUsersFile", 0, thirdUser, nobody, 0, false, 0, false, false},
        // A user who may not give files away leaves only its own.
        Leftover{"ReplacedFilesOwnerWhereTheSaverCannotGiveFilesAway", nobody, 0, 0, 0, false, 0, false, false},
        Leftover{"UnprivilegedSaversOwnFile", nobody, nobody, 0, 0, false, 0, false, true},
        Leftover{"LinkToOwnFile", 0, 0, std::nullopt, 0, false, 0, true, false},
        // Where locks are refused, a running save's file is told from a killed one's by its age.
        Leftover{"UnwrittenForADayWhereLocksAreRefused", 0, 0, std::nullopt, 0, true, 2, false, true},
        Leftover{"WrittenTodayWhereLocksAreRefused", 0, 0, std::nullopt, 0, true, 0, false, false},
        Leftover{"AnotherUsersOldFileWhereLocksAreRefused", 0, nobody, std::nullopt, 0, true, 2, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
