/*
 * Tests the single-file helpers the exchanges use. readFileBytes gives a FileBytes that is true
 * only when a regular file within the limit was read whole; otherwise it carries a status, and for
 * an oversized file its size. writePickedFile replaces or creates the target and reports each
 * refusal through the Notifier's error signal, which a SignalLog records. Symbolic links are
 * followed only where the user picked the name and the link leads to a file. readLocalFile reads a
 * file URL and names the file.
 */
#include "ControllerTestSupport.h"
#include "FileExchange.h"
#include "LocalFile.h"
#include "Notifier.h"
#include "SignalLog.h"

#include "TestSupport.h"

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using orvik::image_configuration::FileBytes;
using orvik::image_configuration::Notifier;
using orvik::image_configuration::readFileBytes;
using orvik::image_configuration::readLocalFile;
using orvik::image_configuration::writePickedFile;

// An export's failure text as the exchanges give it: the path, then the reason.
const char *const failureFormat = "Failed to export to %1 (%2)";

std::vector<std::uint8_t> bytes(const std::string &text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

QString qpath(const std::string &path)
{
    return QString::fromStdString(path);
}

TEST(ReadFileBytes, ReadsAFileUpToItsLimitWhole)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("list.txt"), std::string("ab\0cd", 5));

    // The limit is inclusive: a 5-byte file with an embedded NUL is read whole at limit 5. An
    // empty file succeeds at limit 0 with no data.
    const FileBytes read = readFileBytes(qpath(dir.file("list.txt")), 5);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.data, bytes(std::string("ab\0cd", 5)));

    testsupport::writeFile(dir.file("empty.txt"), "");
    const FileBytes empty = readFileBytes(qpath(dir.file("empty.txt")), 0);
    EXPECT_TRUE(empty);
    EXPECT_TRUE(empty.data.empty());
}

TEST(ReadFileBytes, RefusesALargerFileBeforeReadingIt)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("big.txt"), "123456");

    // Six bytes over a limit of 5 give TooLarge, with size holding the real 6 and no bytes read.
    const FileBytes read = readFileBytes(qpath(dir.file("big.txt")), 5);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.status, FileBytes::Status::TooLarge);
    EXPECT_EQ(read.size, 6u);
    EXPECT_TRUE(read.data.empty());
}

// A read that fails is a failure, never an empty file; a folder is no file.
TEST(ReadFileBytes, AMissingFileAFolderAndAnUnreadableFileAreRefused)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("locked.txt"), "secret");
    ASSERT_EQ(chmod(dir.file("locked.txt").c_str(), 0), 0);
    // Root bypasses mode bits, so the locked file is checked as unreadable only when not running
    // as root.
    const bool root = geteuid() == 0;

    EXPECT_EQ(readFileBytes(qpath(dir.file("missing.txt")), 100).status, FileBytes::Status::Unreadable);
    // The limit is 1u << 30, which is 1073741824 bytes, so size cannot be the reason a folder is
    // refused.
    EXPECT_EQ(readFileBytes(qpath(dir.path()), 1u << 30).status, FileBytes::Status::NotRegular);
    if (!root) {
        EXPECT_EQ(readFileBytes(qpath(dir.file("locked.txt")), 100).status, FileBytes::Status::Unreadable);
    }
}

TEST(WritePickedFile, ReplacesAFileWholeOrCreatesIt)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("out.txt"), "a much longer previous content");
    Notifier notifier;
    SignalLog log(&notifier);

    // A longer previous file is cut down to the three new bytes. An empty vector creates an empty
    // file. Neither write emits a message.
    EXPECT_TRUE(writePickedFile(notifier, {qpath(dir.file("out.txt"))}, bytes("new"), failureFormat));
    EXPECT_EQ(testsupport::readFile(dir.file("out.txt")), "new");
    EXPECT_TRUE(writePickedFile(notifier, {qpath(dir.file("fresh.txt"))}, {}, failureFormat));
    EXPECT_EQ(testsupport::readFile(dir.file("fresh.txt")), "");
    EXPECT_EQ(log.take(), QStringList{});
}

struct PickedLink
{
    const char *name;
    const char *linkTarget; // relative to the folder
    bool picked;            // the user picked the link's own name
    const char *refusal;    // the reason shown, or nothing when written
};

class WritePickedFileAtALink : public ::testing::TestWithParam<PickedLink>
{};

// A link the user picked in a file dialog leads where the user meant to
// write, as the image's Save as follows one. A link at a name the tool
// completed with its suffix was never shown to the user, and one that leads
// to no file would create a file the user never named: both are refused.
TEST_P(WritePickedFileAtALink, IsFollowedOnlyWhereTheUserPickedIt)
{
    const PickedLink &c = GetParam();
    testsupport::TempDir dir;
    ASSERT_EQ(::mkdir(dir.file("real").c_str(), 0755), 0);
    testsupport::writeFile(dir.file("real/settings.xml"), "previous");
    // The link target is relative, so it resolves against the folder that holds link.xml.
    ASSERT_EQ(::symlink(c.linkTarget, dir.file("link.xml").c_str()), 0);
    Notifier notifier;
    SignalLog log(&notifier);

    const QString path = qpath(dir.file("link.xml"));
    // The second field tells whether the user picked this very name.
    const bool written = writePickedFile(notifier, {path, c.picked}, bytes("new"), failureFormat);
    EXPECT_EQ(written, c.refusal == nullptr);
    // The target's content shows whether the write went through the link.
    EXPECT_EQ(testsupport::readFile(dir.file("real/settings.xml")), written ? "new" : "previous");
    EXPECT_EQ(log.take(), c.refusal ? QStringList{"errorMessageRequested(Failed to export to " + path + " ("
                                                  + QString::fromUtf8(c.refusal) + "))"}
                                    : QStringList{});
    // Afterwards the link is still a link, and neither folder holds a temporary or new file.
    struct stat link
    {};
    ASSERT_EQ(::lstat(dir.file("link.xml").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(testsupport::runCommand("ls -A " + testsupport::shellQuote(dir.path())).output, "link.xml\nreal\n");
    EXPECT_EQ(testsupport::runCommand("ls -A " + testsupport::shellQuote(dir.file("real"))).output, "settings.xml\n");
}

// The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Links, WritePickedFileAtALink,
    ::testing::Values(PickedLink{"Picked", "real/settings.xml", true, nullptr},
                      PickedLink{"CompletedByTheTool", "real/settings.xml", false, "link.xml is a symbolic link"},
                      PickedLink{"PickedLeadingNowhere", "real/missing.xml", true, "the link leads to no file"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WritePickedFile, RefusalsSayWhy)
{
    testsupport::TempDir dir;
    // A folder given a file-like name, to be refused as not regular.
    ASSERT_EQ(::mkdir(dir.file("folder.xml").c_str(), 0755), 0);
    Notifier notifier;
    SignalLog log(&notifier);
    const QString missing = qpath(dir.file("no/such/folder/out.txt"));
    const QString folder = qpath(dir.file("folder.xml"));

    // A path under missing folders and a path that is a folder fail with different reasons, logged
    // in call order.
    EXPECT_FALSE(writePickedFile(notifier, {missing}, bytes("x"), failureFormat));
    EXPECT_FALSE(writePickedFile(notifier, {folder}, bytes("x"), failureFormat));
    EXPECT_EQ(
        log.take(),
        (QStringList{"errorMessageRequested(Failed to export to " + missing + " (the folder does not exist))",
                     "errorMessageRequested(Failed to export to " + folder + " (folder.xml is not a regular file))"}));
}

TEST(ReadLocalFile, NamesTheFileByItsDecodedLastComponent)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("my cert é.pem"), "PEM");

    // The name is the URL's decoded last component, so the space and é come back as written rather
    // than percent-encoded.
    const auto file = readLocalFile(QUrl::fromLocalFile(qpath(dir.file("my cert é.pem"))), 100);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->fileName, QStringLiteral("my cert é.pem"));
    EXPECT_EQ(file->data, bytes("PEM"));
    // A limit of 2 is below the 3-byte file, so the read fails.
    EXPECT_FALSE(readLocalFile(QUrl::fromLocalFile(qpath(dir.file("my cert é.pem"))), 2));
}

} // namespace
