/*
 * Tests FolderWrite, which gathers named byte buffers with add and places them in one folder with
 * write. write returns a Status, and failedName names the entry that stopped it. The tests plant
 * links, folders, fifos and other users' files through SharedFolder, and skip when it is
 * unavailable. They change a name between check and placing through the setBeforePlacing hook, set
 * the umask, cap the file size and fill a small volume. They then check the entries, owners, modes
 * and contents left in the folder.
 */
#include "ControllerTestSupport.h"
#include "FolderWrite.h"
#include "SharedFolder.h"

#include "TestSupport.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using orvik::image_configuration::FolderWrite;
using Status = FolderWrite::Status;
using Names = FolderWrite::Names;
using Readers = FolderWrite::Readers;
using testsupport::readFile;

std::vector<std::uint8_t> bytes(const std::string &text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

QString qpath(const std::string &path)
{
    return QString::fromStdString(path);
}

// Permission bits of the path itself, not of a link's target, including the setuid, setgid and
// sticky bits. A failed lstat reads as 0.
mode_t modeOf(const std::string &path)
{
    struct stat status
    {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The process's umask for one test, since it decides the mode of new files.
class Umask
{
public:
    // Installs the mask and keeps the old one; the destructor restores it so later tests see the
    // process's own umask.
    explicit Umask(mode_t mask) : m_previous(::umask(mask)) {}
    ~Umask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

// What another user puts at out.txt before the write.
enum class Planted { Nothing, Link, OtherUsersFile, Folder, Fifo };

struct NameCase
{
    const char *name;
    Planted planted;
    Names names;
    Status status;
};

class FolderWriteAtAPlantedName : public ::testing::TestWithParam<NameCase>
{};

// Another user of a shared folder puts something at the name first; root
// writes. Only a free name, or a regular file the user may replace, takes the
// file, and never through a link; a file of another user only where the user
// picked its name.
TEST_P(FolderWriteAtAPlantedName, IsWrittenOnlyWhereNothingIsHarmed)
{
    if (!SharedFolder::available())
        GTEST_SKIP() << "planting as another user needs root, setpriv and the user nobody";
    const NameCase &c = GetParam();
    SharedFolder folder;
    switch (c.planted) {
    case Planted::Nothing:
        break;
    case Planted::Link:
        ASSERT_TRUE(folder.plantLinks({"out.txt"}));
        break;
    case Planted::OtherUsersFile:
        ASSERT_TRUE(folder.plantFile("out.txt", "theirs"));
        break;
    case Planted::Folder:
        ASSERT_TRUE(folder.plantFolder("out.txt"));
        break;
    case Planted::Fifo:
        ASSERT_TRUE(folder.plantFifo("out.txt"));
        break;
    }
    // The names mode decides only whether another user's regular file may be replaced; the case
    // table lists every outcome.
    FolderWrite write(qpath(folder.path()), c.names);
    write.add("out.txt", bytes("ours\n"));
    EXPECT_EQ(write.write(), c.status);
    // failedName is empty after a successful write and names the entry otherwise.
    EXPECT_EQ(write.failedName(), c.status == Status::Written ? QString() : QString("out.txt"));

    // The secret file keeps its text whatever was planted, so nothing was written through a link.
    EXPECT_EQ(readFile(folder.secret()), SharedFolder::secretText);
    // Only out.txt remains: no temporary file is left, and nothing was moved aside.
    EXPECT_EQ(folder.entries(), QStringList{"out.txt"});
    struct stat found
    {};
    ASSERT_EQ(::lstat(folder.file("out.txt").c_str(), &found), 0);
    if (c.status == Status::Written) {
        EXPECT_TRUE(S_ISREG(found.st_mode));
        // The owner is the writing user, so another user's replaced file is a new file rather than
        // theirs rewritten.
        EXPECT_EQ(found.st_uid, ::geteuid());
        EXPECT_EQ(readFile(folder.file("out.txt")), "ours\n");
    } else if (c.planted == Planted::OtherUsersFile) {
        EXPECT_NE(found.st_uid, ::geteuid());
        EXPECT_EQ(readFile(folder.file("out.txt")), "theirs");
    } else {
        // A planted link, folder or fifo stays where it was.
        EXPECT_FALSE(S_ISREG(found.st_mode));
    }
}

// Only Picked changes an outcome, and only for another user's regular file.
INSTANTIATE_TEST_SUITE_P(
    Names, FolderWriteAtAPlantedName,
    ::testing::Values(NameCase{"FreeMadeUp", Planted::Nothing, Names::MadeUp, Status::Written},
                      NameCase{"FreePicked", Planted::Nothing, Names::Picked, Status::Written},
                      NameCase{"LinkMadeUp", Planted::Link, Names::MadeUp, Status::Link},
                      NameCase{"LinkPicked", Planted::Link, Names::Picked, Status::Link},
                      NameCase{"OtherUsersFileMadeUp", Planted::OtherUsersFile, Names::MadeUp, Status::OtherUsersFile},
                      NameCase{"OtherUsersFilePicked", Planted::OtherUsersFile, Names::Picked, Status::Written},
                      NameCase{"FolderMadeUp", Planted::Folder, Names::MadeUp, Status::NotRegular},
                      NameCase{"FolderPicked", Planted::Folder, Names::Picked, Status::NotRegular},
                      NameCase{"FifoMadeUp", Planted::Fifo, Names::MadeUp, Status::NotRegular},
                      NameCase{"FifoPicked", Planted::Fifo, Names::Picked, Status::NotRegular}),
    [](const auto &info) { return std::string(info.param.name); });

// A new file gets what the umask leaves, as any new file does; a replaced
// file keeps its mode; a private key is its owner's alone in either case, and
// from its first byte on, before it has its name.
TEST(FolderWrite, ModesFollowTheUmaskTheReplacedFileAndThePrivateKey)
{
    // With umask 027, a new file created with 0666 gets 0640. kept.txt keeps its 0604. Both keys
    // end at 0600, whatever mode old.key had.
    const Umask umask(027);
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("kept.txt"), "old");
    ASSERT_EQ(::chmod(dir.file("kept.txt").c_str(), 0604), 0);
    testsupport::writeFile(dir.file("old.key"), "old");
    ASSERT_EQ(::chmod(dir.file("old.key").c_str(), 0644), 0);

    FolderWrite write(qpath(dir.path()), Names::MadeUp);
    write.add("new.txt", bytes("new"));
    write.add("kept.txt", bytes("new"));
    write.add("new.key", bytes("secret"), Readers::OwnerOnly);
    write.add("old.key", bytes("secret"), Readers::OwnerOnly);
    std::vector<mode_t> temporaryKeyModes;
    // The hook runs after the temporaries are written and before they take their final names. It
    // records the mode of each hidden temporary whose content is the key, showing that a key is
    // 0600 from its first byte.
    write.setBeforePlacing([&] {
        for (const QString &name : QDir(qpath(dir.path())).entryList({".kelmora-export-*"}, QDir::Files | QDir::Hidden))
            if (readFile(dir.file(name.toStdString())) == "secret")
                temporaryKeyModes.push_back(modeOf(dir.file(name.toStdString())));
    });
    ASSERT_EQ(write.write(), Status::Written);

    EXPECT_EQ(modeOf(dir.file("new.txt")), 0640u);
    EXPECT_EQ(modeOf(dir.file("kept.txt")), 0604u);
    EXPECT_EQ(modeOf(dir.file("new.key")), 0600u);
    EXPECT_EQ(modeOf(dir.file("old.key")), 0600u);
    // Two keys give two temporaries, both already 0600.
    EXPECT_EQ(temporaryKeyModes, (std::vector<mode_t>{0600, 0600}));
    for (const char *name : {"new.txt", "kept.txt"})
        EXPECT_EQ(readFile(dir.file(name)), "new") << name;
    // Hidden files are listed too, so a leftover temporary would show here.
    EXPECT_EQ(QDir(qpath(dir.path())).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"kept.txt", "new.key", "new.txt", "old.key"}));
}

struct LateChange
{
    const char *name;
    // Whether each name held a file before the write.
    bool firstExisted;
    bool secondExisted;
};

class FolderWriteChangedAtTheLastMoment : public ::testing::TestWithParam<LateChange>
{};

// Between the check and the placing, the second name becomes a link: it is
// neither replaced nor written through, and the first file, already in
// place, is taken back: a new one goes, a replaced one returns.
TEST_P(FolderWriteChangedAtTheLastMoment, TakesEveryFileBack)
{
    if (!SharedFolder::available())
        GTEST_SKIP() << "planting as another user needs root, setpriv and the user nobody";
    const LateChange &c = GetParam();
    SharedFolder folder;
    if (c.firstExisted)
        testsupport::writeFile(folder.file("first.txt"), "old first");
    if (c.secondExisted)
        testsupport::writeFile(folder.file("second.txt"), "old second");
    FolderWrite write(qpath(folder.path()), Names::MadeUp);
    write.add("first.txt", bytes("new first"));
    write.add("second.txt", bytes("new second"));
    // The hook swaps second.txt for a link after the names were checked. An ASSERT inside the
    // lambda returns only from the lambda.
    write.setBeforePlacing([&] {
        if (c.secondExisted)
            ::unlink(folder.file("second.txt").c_str());
        ASSERT_TRUE(folder.plantLinks({"second.txt"}));
    });

    // Replaced, with second.txt as the failed name, reports the late change.
    EXPECT_EQ(write.write(), Status::Replaced);
    EXPECT_EQ(write.failedName(), "second.txt");
    EXPECT_EQ(readFile(folder.secret()), SharedFolder::secretText);
    // first.txt remains only if it existed before, then with its old content; a new one is
    // removed. second.txt is the planted link.
    EXPECT_EQ(folder.entries(), c.firstExisted ? (QStringList{"first.txt", "second.txt"}) : QStringList{"second.txt"});
    if (c.firstExisted) {
        EXPECT_EQ(readFile(folder.file("first.txt")), "old first");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderWriteChangedAtTheLastMoment,
                         ::testing::Values(LateChange{"BothNew", false, false},
                                           LateChange{"FirstReplacedSecondNew", true, false},
                                           LateChange{"BothReplaced", true, true},
                                           LateChange{"FirstNewSecondReplaced", false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The export must not destroy what it was to replace: on a full volume or past
// the file-size limit the previous file stays as it was and no temporary file
// is left behind.
TEST(FolderWrite, FailedWriteLeavesThePreviousFileAndNoTemporaryFile)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("out.txt"), "previous");
    {
        // Within this block the file-size limit is zero, so writing any content fails and write
        // returns Failed.
        controllertest::FileSizeLimit full(0);
        FolderWrite write(qpath(dir.path()), Names::Picked);
        write.add("out.txt", bytes("new content"));
        EXPECT_EQ(write.write(), Status::Failed);
    }
    EXPECT_EQ(readFile(dir.file("out.txt")), "previous");
    // The previous file is untouched and no temporary file is left.
    EXPECT_EQ(testsupport::runCommand("ls -A " + testsupport::shellQuote(dir.path())).output, "out.txt\n");

    // Mounting the small tmpfs needs root, so this half runs only as root.
    if (::geteuid() != 0)
        return;
    const std::string mount = dir.file("small");
    // 200 * 1024 = 204800 bytes cannot fit a 64 KiB (65536-byte) tmpfs, so the write must run out
    // of space.
    ASSERT_EQ(testsupport::runCommand("mkdir " + mount + " && mount -t tmpfs -o size=64k tmpfs " + mount).exitCode, 0);
    testsupport::writeFile(mount + "/out.txt", "previous");
    Status status = Status::Written;
    {
        FolderWrite write(qpath(mount), Names::Picked);
        write.add("out.txt", std::vector<std::uint8_t>(200 * 1024, 'x'));
        // The writer is scoped so it is destroyed before the folder is read and unmounted.
        status = write.write();
    }
    // Content and listing are captured before umount, since afterwards the path shows the empty
    // folder underneath.
    const std::string after = readFile(mount + "/out.txt");
    const auto listing = testsupport::runCommand("ls -A " + mount).output;
    testsupport::runCommand("umount " + mount);
    EXPECT_EQ(status, Status::NoSpace);
    EXPECT_EQ(after, "previous");
    EXPECT_EQ(listing, "out.txt\n");
}

TEST(FolderWrite, MissingFolderIsNoFolder)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("file"), "");
    // A missing path and a path to a regular file both give NoFolder.
    for (const std::string &folder : {dir.file("missing"), dir.file("file")}) {
        FolderWrite write(qpath(folder), Names::MadeUp);
        write.add("out.txt", bytes("x"));
        EXPECT_EQ(write.write(), Status::NoFolder) << folder;
    }
}

} // namespace
