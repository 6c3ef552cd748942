// The flex container (FlexContainer, with Sha256Hex): its byte layout, its six failures, and payloads that GNU tar writes and reads.
#include "FlexContainer.h"
#include "FlexContainerException.h"
#include "Image.h"
#include "ImageTestSupport.h"
#include "SectionKey.h"
#include "Sha256Hex.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace flexible_container;
using imagetest::bytes;
using imagetest::text;
using testsupport::runCommand;
using testsupport::shellQuote;

namespace {

// Builds flex container blocks by hand and checks how FlexContainer loads, edits and saves them,
// and how its payloads work with GNU tar and gzip. A block is a 256-byte header of newline-ended
// lines: start line, payload size, payload checksum and two fixed lines, padded with line feeds.
// The payload, space filler and the end marker with its line feed follow, so the smallest block is
// 256 + 65 = 321 bytes. The block, headerLines and payloadOf helpers write and read that layout
// directly, so each test can compare FlexContainer's bytes with the layout itself. Parameterised
// tables list load failures, loads that return a bool, and save failures, and the fixture runs
// shell commands in a temporary folder to make real tar and gzip data.
const std::string startMarker = "d19a773bbd2f5516c3c39b9b70bb925f8654058e56ad8c00c62381926732ea6e";
const std::string endMarker = "1b51a65e84281c09ab90e45fa12e0eeab777d61eae8b9714292c36f41904e85a";
// The checksum line that the saved layout carries for an empty payload, as the layout test
// expects; also used where a checksum must differ from the payload's own.
const std::string emptySha256 = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// Hex digest of a string's bytes, used for the checksum line of the blocks built here.
std::string sha256(const std::string &data)
{
    return sha256Hex(std::vector<unsigned char>(data.begin(), data.end()));
}

// A container block as the layout gives it; the size line and checksum may be overridden.
std::string block(const std::string &payload, size_t total, std::optional<std::string> sizeLine = std::nullopt,
                  std::optional<std::string> checksum = std::nullopt, const std::string &start = startMarker)
{
    // The size line defaults to the payload's length in decimal and the checksum to its digest, so
    // an unmodified block is valid; overriding either gives a corrupt header.
    std::string header = start + "\n" + sizeLine.value_or(std::to_string(payload.size())) + "\n"
                         + checksum.value_or(sha256(payload)) + "\ntar.gz\ntodo: flex_container\n";
    // Pads the header with line feeds to its fixed 256 bytes. A longer header is cut and loses its
    // later lines, which the long-start-line failure case relies on.
    header.resize(256, '\n');
    std::string result = header + payload;
    // Filler spaces bring the block to total bytes, counting the 65 of the end marker and its line
    // feed; for block("", 1000) that is 1000 - 256 - 65 = 679 spaces. A total too small for header
    // and payload adds no filler, and the block is then longer than total.
    if (result.size() + 65 <= total)
        result += std::string(total - 65 - result.size(), ' ');
    return result + endMarker + "\n";
}

// Fields of a saved block's header.
std::vector<std::string> headerLines(const std::vector<unsigned char> &saved)
{
    std::vector<std::string> lines;
    // Only the fixed 256-byte header is searched. The five lines are the start line, size,
    // checksum and the two fixed lines.
    std::string header = text(saved).substr(0, 256);
    for (size_t at = 0; lines.size() < 5; ++at) {
        const size_t end = header.find('\n', at);
        lines.push_back(header.substr(at, end - at));
        // at lands on the line feed just found, and the loop's increment steps past it to the next
        // line's first byte.
        at = end;
    }
    return lines;
}

std::string payloadOf(const std::vector<unsigned char> &saved)
{
    // The payload starts right after the 256-byte header and is as long as the size line says, so
    // filler and end marker are left out.
    return text(saved).substr(256, std::stoull(headerLines(saved)[1]));
}

// Fixture with a temporary folder and helpers that run shell commands in it.
class FlexContainerTest : public ::testing::Test
{
public:
    // Runs a shell command in the test folder and returns its output.
    std::string shell(const std::string &command)
    {
        // Every command runs from the test's temporary folder, so relative names such as src and
        // raw land there.
        const auto result = runCommand("cd " + shellQuote(dir.path()) + " && " + command);
        // A failing command is reported with its text, but its output is still returned and the
        // test goes on.
        EXPECT_EQ(result.exitCode, 0) << command;
        return result.output;
    }

    std::string gzipped(const std::string &data)
    {
        // gzip -n leaves out the file name and time stamp, so the output depends only on the data;
        // -c writes it to standard output, which shell returns.
        testsupport::writeFile(dir.file("raw"), data);
        return shell("gzip -nc raw");
    }

protected:
    // Temporary folder shared by the shell commands and file helpers of one test.
    testsupport::TempDir dir;
};

// One input that load must refuse with an exception, and the text that exception must carry.
struct FailureCase
{
    const char *name;
    // Builds the bytes to load. Cases that need tar or gzip output run commands through the
    // fixture passed in.
    std::function<std::string(FlexContainerTest &)> input;
    std::string expectedError;
};

// Lets gtest print a case by its name instead of its raw members.
void PrintTo(const FailureCase &c, std::ostream *out)
{
    *out << c.name;
}

// Each case runs in a fresh fixture, so its folder starts empty.
class FlexLoadFailures : public FlexContainerTest, public ::testing::WithParamInterface<FailureCase>
{};

// The smallest 321-byte block less its first byte is one byte short of the minimum. With a total
// of 1000 the room for a payload is 1000 - 321 = 679 bytes, so a size line of 745 points past the
// filler, and 4294967296 is one more than a 32-bit count holds. A start line of 200 characters
// makes the header 200 + 96 = 296 bytes, which block cuts to 256.
const FailureCase loadFailures[] = {
    {"InputOf320Bytes", [](auto &) { return block("", 321).substr(1); }, "Content too small"},
    {"SizeLineOfLetters", [](auto &) { return block("", 1000, "abc"); }, "Flex Container: Corrupted header"},
    {"SizeLineWithSign", [](auto &) { return block("", 1000, "-1"); }, "Flex Container: Corrupted header"},
    {"SizeBeyondTheBlock", [](auto &) { return block("", 1000, "745"); }, "Flex Container: Corrupted header"},
    {"SizeBeyond32Bits", [](auto &) { return block("", 1000, "4294967296"); }, "Flex Container: Corrupted header"},
    {"ChecksumMismatch", [](auto &) { return block("payload", 1000, std::nullopt, emptySha256); },
     "Flex Container: Payload checksum mismatch"},
    // Cut well after the part that opening the archive reads ahead.
    {"TruncatedGzipStream",
     [](FlexContainerTest &t) {
         // Random bytes do not compress, so the archive stays near 300000 bytes and a cut at two
         // thirds falls far into the stream.
         t.shell("mkdir src && head -c 300000 /dev/urandom > src/file");
         const std::string archive = t.shell("tar --format=ustar -czf - -C src file");
         // block checksums the cut payload, so the checksum matches and only unpacking can meet
         // the fault; 400000 bytes leave room for the whole cut archive.
         return block(archive.substr(0, archive.size() * 2 / 3), 400000);
     },
     "Flex Container: Corrupted payload"},
    // A gzip bomb: a few hundred KiB that unpack beyond the fixed limit.
    {"UnpackedDataBeyondTheLimit",
     [](FlexContainerTest &t) {
         // truncate gives a 257 MiB file with no written data, whose zeros gzip -9 packs into a
         // small stream.
         t.shell("mkdir src && truncate -s 257M src/zeros");
         // The packed stream fits in a 1 MiB block with a valid header and checksum, so the
         // refusal comes from unpacking.
         return block(t.shell("tar --format=ustar -cf - -C src zeros | gzip -9n"), 1 << 20);
     },
     "Flex Container: Corrupted payload"},
    // Save could never write such a header back.
    {"StartLineTooLongToBeWrittenBack",
     [](FlexContainerTest &) { return block("", 1000, std::nullopt, std::nullopt, std::string(200, 's')); },
     "Flex Container: Corrupted header"},
};

TEST_P(FlexLoadFailures, ThrowTheirText)
{
    const std::vector<unsigned char> input = bytes(GetParam().input(*this));
    FlexContainer container;
    // An exception of another type escapes the catch and fails the test, as does a load that
    // returns.
    try {
        container.load(input);
        FAIL() << "load succeeded";
    } catch (const FlexContainerException &e) {
        EXPECT_EQ(std::string(e.what()), GetParam().expectedError);
    }
    // A failed load leaves the container at the 321-byte size of an empty block, the size a new
    // container saves with.
    EXPECT_EQ(container.totalSize(), 321u);
}

// Test names come from the case names.
INSTANTIATE_TEST_SUITE_P(FlexContainer, FlexLoadFailures, ::testing::ValuesIn(loadFailures),
                         [](const auto &info) { return std::string(info.param.name); });

// One input that load takes without throwing, and the bool it must return.
struct LoadCase
{
    const char *name;
    std::function<std::string(FlexContainerTest &)> input;
    // True in the two cases with an empty payload; false where the payload is not a gzip-packed
    // tar.
    bool expectedResult;
};

void PrintTo(const LoadCase &c, std::ostream *out)
{
    *out << c.name;
}

class FlexLoads : public FlexContainerTest, public ::testing::WithParamInterface<LoadCase>
{};

// Text after the size digits is accepted. Plain tar, bzip2-packed tar and gzip of bytes that are
// no tar all make load return false instead of throwing.
const LoadCase loads[] = {
    {"SmallestBlock", [](auto &) { return block("", 321); }, true},
    {"SizeLineWithTrailingText", [](auto &) { return block("", 1000, "0 bytes"); }, true},
    {"UncompressedTar",
     [](FlexContainerTest &t) {
         t.shell("mkdir src && echo data > src/file");
         // 20000 bytes leave room for the small archive, and block's checksum matches, so only the
         // payload's format is at fault.
         return block(t.shell("tar --format=ustar -cf - -C src file"), 20000);
     },
     false},
    {"Bzip2CompressedTar",
     [](FlexContainerTest &t) {
         t.shell("mkdir src && echo data > src/file");
         return block(t.shell("tar --format=ustar -cjf - -C src file"), 20000);
     },
     false},
    {"GzipOfNoTar", [](FlexContainerTest &t) { return block(t.gzipped(std::string(2000, 'x')), 4000); }, false},
};

TEST_P(FlexLoads, ReturnTheirResultAndLeaveNoEntriesBehind)
{
    const std::vector<unsigned char> input = bytes(GetParam().input(*this));
    FlexContainer container;
    EXPECT_EQ(container.load(input), GetParam().expectedResult);
    // Neither an empty load nor a refused payload leaves any entry.
    EXPECT_TRUE(container.fileNames().empty());
    // A successful load takes the block's length as the total size; a false result leaves it at
    // the empty 321 bytes.
    EXPECT_EQ(container.totalSize(), GetParam().expectedResult ? input.size() : 321u);
}

INSTANTIATE_TEST_SUITE_P(FlexContainer, FlexLoads, ::testing::ValuesIn(loads),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FlexContainerTest, EmptyContainerSavesTheDocumentedLayout)
{
    FlexContainer container;
    // A 1000-byte block with no payload, loaded and then saved without edits.
    ASSERT_TRUE(container.load(bytes(block("", 1000))));
    const std::vector<unsigned char> saved = container.save();

    // The expected header: start marker, size 0, checksum line for empty data, then the two fixed
    // lines, padded with line feeds to 256 bytes.
    std::string expected = startMarker + "\n0\n" + emptySha256 + "\ntar.gz\ntodo: flex_container\n";
    expected.resize(256, '\n');
    // 679 filler spaces keep the saved block at the loaded 1000 bytes.
    expected += std::string(1000 - 321, ' ') + endMarker + "\n";
    EXPECT_EQ(text(saved), expected);
    // A container that loaded nothing saves the smallest block: the header followed straight by
    // the end marker line, 321 bytes.
    EXPECT_EQ(text(FlexContainer().save()), expected.substr(0, 256) + endMarker + "\n");
}

TEST_F(FlexContainerTest, SaveKeepsTheLoadedLengthAndStartLine)
{
    FlexContainer container;
    // A start line other than the usual marker is accepted on load.
    ASSERT_TRUE(container.load(bytes(block("", 2000, std::nullopt, std::nullopt, "own start line"))));
    container.addFile("a", bytes("data"));
    const std::vector<unsigned char> saved = container.save();
    // Saving after an edit keeps the 2000 bytes loaded and writes the loaded start line back.
    EXPECT_EQ(saved.size(), 2000u);
    EXPECT_EQ(headerLines(saved)[0], "own start line");
}

TEST_F(FlexContainerTest, PayloadThatFillsTheRoomExactlyLeavesNoFiller)
{
    FlexContainer roomy;
    ASSERT_TRUE(roomy.load(bytes(block("", 100000))));
    // 3000 random bytes stay about that size when packed, giving a real payload of known length.
    shell("head -c 3000 /dev/urandom > random");
    ASSERT_TRUE(roomy.addFileFromDisk(dir.file("random"), "random"));
    const std::string payload = payloadOf(roomy.save());

    FlexContainer exact;
    // This block's room is exactly the payload's length, because 321 bytes go to the header and
    // the end marker line.
    ASSERT_TRUE(exact.load(bytes(block(payload, 321 + payload.size()))));
    const std::vector<unsigned char> saved = exact.save();
    ASSERT_EQ(saved.size(), 321 + payload.size());
    // With no room left over, the end marker line follows the payload directly, with no filler.
    EXPECT_EQ(text(saved).substr(256 + payload.size()), endMarker + "\n");

    // One more entry makes the packed payload larger than the room, so save must throw.
    exact.addFile("one more", bytes("x"));
    try {
        exact.save();
        FAIL() << "saved beyond the room";
    } catch (const FlexContainerException &e) {
        EXPECT_EQ(std::string(e.what()), "Flex Container: No room in the container to save");
    }
}

// A loaded block plus a file added from disk, whose save must throw.
struct SaveFailureCase
{
    const char *name;
    std::string loaded;
    // Name under which the file is added; it also chooses the device the file's bytes come from.
    std::string entryName;
    // Length of the file added from disk.
    size_t entrySize;
    std::string expectedError;
};

void PrintTo(const SaveFailureCase &c, std::ostream *out)
{
    *out << c.name;
}

class FlexSaveFailures : public FlexContainerTest, public ::testing::WithParamInterface<SaveFailureCase>
{};

// 2000 random bytes cannot pack into the 679 bytes of room a 1000-byte block has. A 300-character
// name exceeds the 100 bytes of name plus 155 of prefix that a ustar header holds, so packing
// fails although the room is ample.
const SaveFailureCase saveFailures[] = {
    {"PayloadLargerThanTheRoom", block("", 1000), "random", 2000, "Flex Container: No room in the container to save"},
    {"NameTooLongForUstar", block("", 100000), std::string(300, 'n'), 1, "Flex Container: Failed to pack item"},
};

TEST_P(FlexSaveFailures, ThrowTheirText)
{
    const SaveFailureCase &c = GetParam();
    FlexContainer container;
    ASSERT_TRUE(container.load(bytes(c.loaded)));
    // Makes the entry file from entrySize bytes of /dev/zero when the name is zeros and of
    // /dev/urandom otherwise.
    shell("head -c " + std::to_string(c.entrySize) + " /dev/" + (c.entryName == "zeros" ? "zero" : "urandom")
          + " > entry");
    ASSERT_TRUE(container.addFileFromDisk(dir.file("entry"), c.entryName));
    try {
        container.save();
        FAIL() << "save succeeded";
    } catch (const FlexContainerException &e) {
        // Only the leading part of the message is compared, so text after the expected error is
        // allowed.
        EXPECT_EQ(std::string(e.what()).substr(0, c.expectedError.size()), c.expectedError);
    }
}

INSTANTIATE_TEST_SUITE_P(FlexContainer, FlexSaveFailures, ::testing::ValuesIn(saveFailures),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FlexContainerTest, LoadsWhatGnuTarPackedAndGnuTarReadsWhatItSaves)
{
    // Distinct modes on the folder and both files let the permissions read back be told apart.
    shell(
        "mkdir -p src/workflows && printf '{\"name\": \"wipe\"}' > src/workflows/wipe.vexlor"
        " && printf 'cert' > src/tls_key_cert_user.p12"
        " && chmod 0755 src/workflows && chmod 0640 src/workflows/wipe.vexlor && chmod 0600 src/tls_key_cert_user.p12");
    // The script is given the source folder, a block size and the output name; the load below
    // checks the 16384 bytes.
    shell(shellQuote(imagetest::testDir() + "/make-flex-container.sh") + " src 16384 container.bin");

    FlexContainer container;
    ASSERT_TRUE(container.loadFromFile(dir.file("container.bin")));
    // The loaded block's length becomes the total size.
    EXPECT_EQ(container.totalSize(), 16384u);
    EXPECT_EQ(container.fileNames(),
              (std::vector<std::string>{"tls_key_cert_user.p12", "workflows/", "workflows/wipe.vexlor"}));
    const FlexEntryList &entries = container.entries();
    // indexOf gives an entry's position by name.
    const FlexEntry &workflow = entries[size_t(entries.indexOf("workflows/wipe.vexlor"))];
    EXPECT_EQ(workflow.contentsAsString(), "{\"name\": \"wipe\"}");
    EXPECT_EQ(workflow.permissions(), 0640);
    EXPECT_EQ(workflow.fileType(), FlexEntry::regularFile);
    EXPECT_EQ(entries[size_t(entries.indexOf("workflows/"))].fileType(), FlexEntry::directory);
    EXPECT_EQ(entries[size_t(entries.indexOf("workflows/"))].permissions(), 0755);
    EXPECT_EQ(entries[size_t(entries.indexOf("tls_key_cert_user.p12"))].permissions(), 0600);

    // The added file gets the default mode 0664, which the listing below checks as -rw-rw-r--.
    container.addFile("workflows/added.vexlor", bytes("{\"name\": \"added\"}"));
    ASSERT_TRUE(container.saveToFile(dir.file("saved.bin")));
    const std::vector<unsigned char> saved = bytes(testsupport::readFile(dir.file("saved.bin")));
    // The saved file keeps the loaded 16384 bytes.
    ASSERT_EQ(saved.size(), 16384u);
    testsupport::writeFile(dir.file("payload.tgz"), payloadOf(saved));

    // The saved header's checksum line is the SHA-256 of the payload as sha256sum computes it; the
    // shell output ends with a line feed.
    EXPECT_EQ(shell("sha256sum payload.tgz | cut -d' ' -f1"), headerLines(saved)[2] + "\n");
    const std::string listing = shell("tar -tvzf payload.tgz");
    EXPECT_NE(listing.find("-rw-rw-r--"), std::string::npos) << listing;
    EXPECT_NE(listing.find("workflows/added.vexlor"), std::string::npos) << listing;
    // The trailing space keeps this from matching a longer mode string: the 0640 of wipe.vexlor
    // survives the repack.
    EXPECT_NE(listing.find("-rw-r----- "), std::string::npos) << listing;
    // -O writes the extracted member to standard output, so contents are compared without files in
    // the folder.
    EXPECT_EQ(shell("tar -xzOf payload.tgz workflows/added.vexlor"), "{\"name\": \"added\"}");
    EXPECT_EQ(shell("tar -xzOf payload.tgz workflows/wipe.vexlor"), "{\"name\": \"wipe\"}");
}

// Symbolic and hard links, as GNU tar packs them, keep their targets through a save.
TEST_F(FlexContainerTest, LinkEntriesKeepTheirTargets)
{
    // Makes workflows/link a symbolic link to x and workflows/hard a second name for the same
    // file.
    shell("mkdir -p src/workflows && printf x > src/workflows/x && ln -s x src/workflows/link"
          " && ln src/workflows/x src/workflows/hard");
    shell(shellQuote(imagetest::testDir() + "/make-flex-container.sh") + " src 16384 container.bin");
    FlexContainer container;
    ASSERT_TRUE(container.loadFromFile(dir.file("container.bin")));
    const FlexEntryList &entries = container.entries();
    // The symbolic link's target is kept as tar stored it, relative to its folder.
    EXPECT_EQ(entries[size_t(entries.indexOf("workflows/link"))].linkTarget(), "x");

    // A new entry makes the save pack the entries anew.
    container.addFile("workflows/added.vexlor", bytes("{}"));
    std::vector<unsigned char> saved;
    ASSERT_NO_THROW(saved = container.save());
    testsupport::writeFile(dir.file("payload.tgz"), payloadOf(saved));
    const std::string listing = shell("tar -tvzf payload.tgz");
    EXPECT_NE(listing.find("workflows/link -> x\n"), std::string::npos) << listing;
    // Either name may be the one stored as the hard link, so both listings are accepted.
    EXPECT_TRUE(listing.find("workflows/hard link to workflows/x") != std::string::npos
                || listing.find("workflows/x link to workflows/hard") != std::string::npos)
        << listing;
    shell("mkdir out && tar -xzf payload.tgz -C out");
    // Both links reach the one-byte file x after extraction, so cat prints it twice.
    EXPECT_EQ(shell("cat out/workflows/hard out/workflows/link"), "xx");
}

// Room is what the packed payload takes: a workflow far larger than its container, yet
// small once compressed, loads and saves.
TEST_F(FlexContainerTest, CompressibleWorkflowLargerThanTheContainerLoadsAndSaves)
{
    // The loop writes a JSON list of 8200 repeated strings of 8 characters each; test fails the
    // command unless the file exceeds 65536 bytes, four times the 16384-byte block.
    shell("mkdir -p src/workflows && { printf '{\"name\": \"big\", \"steps\": ['; "
          "for i in $(seq 8200); do printf '\"step\", '; done; printf '\"end\"]}'; } > src/workflows/big.vexlor"
          " && test $(stat -c %s src/workflows/big.vexlor) -gt 65536");
    shell(shellQuote(imagetest::testDir() + "/make-flex-container.sh") + " src 16384 container.bin");
    FlexContainer container;
    ASSERT_TRUE(container.loadFromFile(dir.file("container.bin")));
    // The second entry's data, added under a new name, doubles the unpacked size, yet the repeated
    // text still packs into the room.
    container.addFile("workflows/more.vexlor", container.entries()[1].data());
    std::vector<unsigned char> saved;
    ASSERT_NO_THROW(saved = container.save());
    FlexContainer reloaded;
    ASSERT_TRUE(reloaded.load(saved));
    // The copy lands third in the reloaded list, with the same bytes.
    EXPECT_EQ(reloaded.entries()[2].data(), container.entries()[1].data());
}

// A save without edits changes no byte: the payload the entries came in is written back,
// and entries packed anew keep their times, with no time stamp in the gzip header.
TEST_F(FlexContainerTest, SaveWithoutEditsKeepsEveryByte)
{
    shell(
        "mkdir -p src/workflows && printf '{}' > src/workflows/w.vexlor && touch -d 2001-02-03 src/workflows/w.vexlor");
    shell(shellQuote(imagetest::testDir() + "/make-flex-container.sh") + " src 16384 container.bin");
    const std::vector<unsigned char> original = bytes(testsupport::readFile(dir.file("container.bin")));
    FlexContainer container;
    ASSERT_TRUE(container.load(original));
    // Re-adding the same name with the same bytes counts as no edit, so the save gives the
    // original block back.
    container.addFile("workflows/w.vexlor", bytes("{}"));
    EXPECT_EQ(container.save(), original);

    // A new name forces a repack.
    container.addFile("workflows/n.vexlor", bytes("{}"));
    const std::vector<unsigned char> first = container.save();
    const std::string payload = payloadOf(first);
    // Bytes 4 to 7 of a gzip stream hold its modification time; zero means none is stored.
    EXPECT_EQ(payload.substr(4, 4), std::string(4, '\0')) << "gzip time stamp";
    FlexContainer reloaded;
    ASSERT_TRUE(reloaded.load(first));
    EXPECT_EQ(reloaded.entries()[size_t(reloaded.entries().indexOf("workflows/w.vexlor"))].mtime(),
              container.entries()[size_t(container.entries().indexOf("workflows/w.vexlor"))].mtime());
    // Saving the reloaded container without edits gives back exactly the first save.
    EXPECT_EQ(reloaded.save(), first);
}

TEST_F(FlexContainerTest, ArchiveWarningDoesNotEndReadingEarly)
{
    shell("mkdir src && printf first > src/a.txt && printf second > src/b.txt"
          " && tar --format=pax -cf archive.tar -C src a.txt b.txt");
    // A pax record that claims more bytes than its header holds draws a warning for a.txt.
    // The record's length depends on the digits of the file's time, so it is read, not assumed.
    std::string archive = testsupport::readFile(dir.file("archive.tar"));
    const size_t keyword = archive.find(" mtime=");
    ASSERT_NE(keyword, std::string::npos);
    // Each pax record starts with its decimal length and a space before the keyword, so the digits
    // just before " mtime=" are the record's length.
    const size_t record = archive.find_last_not_of("0123456789", keyword - 1) + 1;
    // The record's length must have two digits for the overwrite to keep the archive's size.
    ASSERT_EQ(keyword - record, 2u);
    // 99 claims more bytes than the record has.
    archive.replace(record, 2, "99");

    FlexContainer container;
    // The edited archive is gzipped and wrapped in a 20000-byte block; the load still succeeds.
    ASSERT_TRUE(container.load(bytes(block(gzipped(archive), 20000))));
    EXPECT_EQ(container.fileNames(), (std::vector<std::string>{"a.txt", "b.txt"}));
    // b.txt, behind the faulty record, still reads in full.
    EXPECT_EQ(container.entries()[1].contentsAsString(), "second");
}

TEST_F(FlexContainerTest, AddingAnExistingNameReplacesItInPlace)
{
    FlexContainer container;
    // 100000 bytes leave room for every addition.
    ASSERT_TRUE(container.load(bytes(block("", 100000))));
    container.addFile("a", bytes("old"));
    container.addFile("b", bytes("b"));
    // Re-adding a keeps its first position ahead of b and takes the new bytes.
    container.addFile("a", bytes("new"));
    EXPECT_EQ(container.fileNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(container.entries()[0].contentsAsString(), "new");
    // Entries added by name get mode 0664.
    EXPECT_EQ(container.entries()[0].permissions(), 0664);
    EXPECT_TRUE(container.contains("b"));

    EXPECT_TRUE(container.removeFile("a"));
    // A second removal finds nothing and returns false.
    EXPECT_FALSE(container.removeFile("a"));
    EXPECT_EQ(container.fileNames(), std::vector<std::string>{"b"});

    FlexEntryList list;
    // With false as the second argument an existing name is not replaced: the call returns false
    // and the first bytes remain.
    EXPECT_TRUE(list.addOrReplace(FlexEntry("x", bytes("1"), 0600), false));
    EXPECT_FALSE(list.addOrReplace(FlexEntry("x", bytes("2"), 0600), false));
    EXPECT_EQ(list[0].contentsAsString(), "1");
    // Names match case-sensitively, and a missing name gives -1.
    EXPECT_EQ(list.indexOf("X"), -1);
}

TEST_F(FlexContainerTest, DirectoryEntryHasNoContents)
{
    // Made from a name and a mode only, the entry is a directory.
    FlexEntry folder("workflows/", 0755);
    // Setting contents on a directory is refused and leaves its data empty.
    EXPECT_FALSE(folder.setContents(bytes("data")));
    EXPECT_TRUE(folder.data().empty());
    FlexEntry file("f", bytes("1"), 0644);
    EXPECT_TRUE(file.setContents(bytes("2")));
    EXPECT_EQ(file.contentsAsString(), "2");
}

// The controller stores a saved container without its first and last 64 bytes, between
// the image's own markers; the block then loads again from the image.
TEST_F(FlexContainerTest, RoundTripsThroughTheImageSection)
{
    const std::string path = dir.file("image.iso");
    // The text iso before and after keeps the block away from the file's ends.
    testsupport::writeFile(path, "iso" + block("", 4096) + "iso");
    // createImage locates the block by its markers inside the file.
    auto image = orvik::createImage(path, {});
    ASSERT_TRUE(image);
    // 4096 less the 64-byte start marker and the 65 bytes of end marker and line feed; the line
    // feed stays outside the section.
    ASSERT_EQ(image->sectionSize(orvik::FLEXIBLE_CONTAINER), 4096u - 129);

    FlexContainer container;
    // sectionData for this key includes both markers, so load gets 4095 bytes: the block without
    // its last line feed.
    ASSERT_TRUE(container.load(image->sectionData(orvik::FLEXIBLE_CONTAINER)));
    container.addFile("workflows/w.vexlor", bytes("workflow"));
    const std::vector<unsigned char> saved = container.save();
    // save keeps the loaded length: the section plus its two 64-byte markers.
    ASSERT_EQ(saved.size(), image->sectionSize(orvik::FLEXIBLE_CONTAINER) + 128);
    // The markers are dropped because setSectionData for this key takes only the data between
    // them.
    image->setSectionData(orvik::FLEXIBLE_CONTAINER, {saved.begin() + 64, saved.end() - 64}, false);
    image->save();

    const std::string content = testsupport::readFile(path);
    // The block read from the section ends with the end marker, and so does the block
    // saved: the filler runs up to the image's own end marker and its line feed.
    EXPECT_EQ(content.substr(content.size() - 3 - 1 - 64 - 2), "  " + endMarker + "\niso");
    auto reloaded = orvik::createImage(path, {});
    FlexContainer again;
    ASSERT_TRUE(again.load(reloaded->sectionData(orvik::FLEXIBLE_CONTAINER)));
    EXPECT_EQ(again.fileNames(), std::vector<std::string>{"workflows/w.vexlor"});
    EXPECT_EQ(again.entries()[0].contentsAsString(), "workflow");
}

// A block written whole into an image, its payload filling it, reads back through the
// section without its final line feed, which lies behind the section's end marker. It
// loads, and it saves again into the same section: unchanged byte for byte, or with an
// entry that packs no larger.
TEST_F(FlexContainerTest, BlockWithoutFillerLoadsAndSavesThroughItsImageSection)
{
    shell("mkdir src && printf workflow > src/w.vexlor");
    // A tar.gz payload of one small file.
    const std::string payload = shell("tar --format=ustar -czf - -C src w.vexlor");
    const std::string path = dir.file("image.iso");
    // The block's total is 321 plus the payload, so the payload fills it and no filler is written.
    const std::string content = "iso" + block(payload, 321 + payload.size()) + "iso";
    testsupport::writeFile(path, content);
    auto image = orvik::createImage(path, {});
    ASSERT_TRUE(image);

    FlexContainer container;
    ASSERT_TRUE(container.load(image->sectionData(orvik::FLEXIBLE_CONTAINER)));
    EXPECT_EQ(container.fileNames(), std::vector<std::string>{"w.vexlor"});
    EXPECT_EQ(container.entries()[0].contentsAsString(), "workflow");

    std::vector<unsigned char> saved;
    ASSERT_NO_THROW(saved = container.save());
    // The unedited save equals the section data read, which end at the end marker, without the
    // line feed.
    EXPECT_EQ(saved, image->sectionData(orvik::FLEXIBLE_CONTAINER));
    image->setSectionData(orvik::FLEXIBLE_CONTAINER, {saved.begin() + 64, saved.end() - 64}, false);
    image->saveAs(dir.file("copy.iso"));
    // The copy written by saveAs equals the original file byte for byte.
    EXPECT_EQ(testsupport::readFile(dir.file("copy.iso")), content);
}

} // namespace
