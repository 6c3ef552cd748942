#include "ControllerTestSupport.h"
#include "FileExchange.h"

#include "TestSupport.h"

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using orvik::image_configuration::FileBytes;
using orvik::image_configuration::readFileBytes;
using orvik::image_configuration::readLocalFile;
using orvik::image_configuration::writeFileBytes;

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
    const bool root = geteuid() == 0;

    EXPECT_EQ(readFileBytes(qpath(dir.file("missing.txt")), 100).status, FileBytes::Status::Unreadable);
    EXPECT_EQ(readFileBytes(qpath(dir.path()), 1u << 30).status, FileBytes::Status::NotRegular);
    if (!root) {
        EXPECT_EQ(readFileBytes(qpath(dir.file("locked.txt")), 100).status, FileBytes::Status::Unreadable);
    }
}

TEST(WriteFileBytes, ReplacesAFileWhole)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("out.txt"), "a much longer previous content");

    ASSERT_TRUE(writeFileBytes(qpath(dir.file("out.txt")), bytes("new")));
    EXPECT_EQ(testsupport::readFile(dir.file("out.txt")), "new");
    ASSERT_TRUE(writeFileBytes(qpath(dir.file("fresh.txt")), {}));
    EXPECT_EQ(testsupport::readFile(dir.file("fresh.txt")), "");
}

// The export must not destroy what it was to replace: on a full volume the
// previous file stays as it was and no temporary file is left behind.
TEST(WriteFileBytes, AFailedWriteLeavesThePreviousFileIntact)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a full volume needs root";
    testsupport::TempDir dir;
    const std::string mount = dir.file("small");
    ASSERT_EQ(testsupport::runCommand("mkdir " + mount + " && mount -t tmpfs -o size=64k tmpfs " + mount).exitCode, 0);
    testsupport::writeFile(mount + "/out.txt", "previous");

    const bool written = writeFileBytes(qpath(mount + "/out.txt"), std::vector<std::uint8_t>(200 * 1024, 'x'));
    const std::string after = testsupport::readFile(mount + "/out.txt");
    const auto listing = testsupport::runCommand("ls -A " + mount).output;
    testsupport::runCommand("umount " + mount);

    EXPECT_FALSE(written);
    EXPECT_EQ(after, "previous");
    EXPECT_EQ(listing, "out.txt\n");
}

// A write too small to leave the write buffer on its own fails only when the
// buffer is flushed; that failure must still keep the previous file.
TEST(WriteFileBytes, AFailedSmallWriteLeavesThePreviousFileIntact)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("out.txt"), "previous");
    bool written = true;
    {
        controllertest::FileSizeLimit full(0);
        written = writeFileBytes(qpath(dir.file("out.txt")), bytes("new content"));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(testsupport::readFile(dir.file("out.txt")), "previous");
    EXPECT_EQ(testsupport::runCommand("ls -A " + testsupport::shellQuote(dir.path())).output, "out.txt\n");
}

TEST(WriteFileBytes, AFolderThatTakesNoFilesFails)
{
    testsupport::TempDir dir;
    EXPECT_FALSE(writeFileBytes(qpath(dir.file("no/such/folder/out.txt")), bytes("x")));
}

TEST(ReadLocalFile, NamesTheFileByItsDecodedLastComponent)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("my cert é.pem"), "PEM");

    const auto file = readLocalFile(QUrl::fromLocalFile(qpath(dir.file("my cert é.pem"))), 100);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->fileName, QStringLiteral("my cert é.pem"));
    EXPECT_EQ(file->data, bytes("PEM"));
    EXPECT_FALSE(readLocalFile(QUrl::fromLocalFile(qpath(dir.file("my cert é.pem"))), 2));
}

} // namespace
