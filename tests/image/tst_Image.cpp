// Locating, reading and replacing the marker-delimited sections of an image held in memory:
// Image, with its FileIo, FileDescriptor, FastDigest and ParallelFileReader.
#include "FastDigest.h"
#include "FileDescriptor.h"
#include "FileHooks.h"
#include "FileIo.h"
#include "Image.h"
#include "ImageException.h"
#include "ImageTestSupport.h"
#include "ParallelFileReader.h"
#include "SectionKey.h"
#include "SectionMarkers.h"
#include "TestSupport.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <linux/capability.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace orvik;
using imagetest::bytes;
using imagetest::markedSection;
using imagetest::text;

namespace {

// Writes small images into a temporary folder and checks how Image finds sections between their
// start and end markers, reads their data, and replaces them on save. Table-driven cases cover
// section sizes, refused data, unknown keys and saveAs, and malformed images must yield no section
// at all. The rest tests the layers beneath: readPieces reading chunks side by side with a reach
// past each, FastDigest over data fed in parts, a load hook that changes the file between the
// load's reads, and errors for oversize sections, paths that are no regular file and unreadable
// files. Filler lines around sections keep them off the file's ends.
const std::string filler = "ISO filler\n";
const std::string flexStart = sectionMarkers().at(FLEXIBLE_CONTAINER).start;
// The end marker is optional in sectionMarkers and is dereferenced here because this key has one.
const std::string flexEnd = *sectionMarkers().at(FLEXIBLE_CONTAINER).end;

std::string withFiller(const std::string &content)
{
    return filler + content + filler;
}

// Inode of the file at path, or 0 when stat fails. A save that writes gives the path a new inode,
// which the tests below use to tell whether anything was written.
ino_t inodeOf(const std::string &path)
{
    struct stat status
    {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// What a case does to the image after loading it.
enum class Action {
    Read,          // only reads
    Set,           // setSectionData(key, `length` bytes of 'x', onlyIfFound = false)
    SetIfFound,    // the same with onlyIfFound = true
    SaveAsThenSet, // saveAs("other.iso") unchanged, then Set and save()
};

struct SectionCase
{
    const char *name;
    std::string image;
    // Section key as a plain int, so an unknown value such as 9 can be passed.
    int key;
    Action action;
    // Number of 'x' bytes passed to setSectionData.
    size_t length;
    // sectionSize after the action, counting only the bytes between the markers.
    uint64_t expectedSize;
    std::string expectedData;  // sectionData after the action
    std::string expectedError; // "%s" stands for the image path; empty when none
    bool expectWrite;          // whether a save() after the action writes the file
};

void PrintTo(const SectionCase &c, std::ostream *out)
{
    *out << c.name;
}

// A hybrid database section whose data are the four bytes abcd.
const std::string hybrid = markedSection(HYBRID_DATABASE, "abcd");
// 4196 bytes, more than a fixed section takes, so the section ends inside this tail.
const std::string toritoTail(4096 + 100, 'T');
const std::string uefiTail(4096 + 100, 'U');

// Shorter data zero-fill the rest of the 4-byte section, while 5 bytes are refused and leave abcd.
// Fixed sections span 4096 bytes counting their start marker, so 4036 and 4039 bytes of data
// follow the two markers. For the flexible container sectionSize counts the 6 bytes between the
// markers, sectionData includes both markers, and data set go between them.
const SectionCase sectionCases[] = {
    {"AbsentSectionReadsEmpty", withFiller(hybrid), PREFERENCES, Action::Read, 0, 0, "", "", false},
    {"AbsentSectionIgnoredWhenOnlyIfFound", withFiller(hybrid), PREFERENCES, Action::SetIfFound, 3, 0, "", "", false},
    {"AbsentSectionRefusesData", withFiller(hybrid), PREFERENCES, Action::Set, 3, 0, "",
     "Failed to find data section to set data, path = \"%s\", key = 4, key_name = PREFERENCES\r\n", false},
    {"DataOfExactSectionSizeFillIt", withFiller(hybrid), HYBRID_DATABASE, Action::Set, 4, 4, "xxxx", "", true},
    {"ShorterDataAreZeroFilled", withFiller(hybrid), HYBRID_DATABASE, Action::Set, 2, 4, std::string("xx\0\0", 4), "",
     true},
    {"OneByteTooManyIsRefused", withFiller(hybrid), HYBRID_DATABASE, Action::Set, 5, 4, "abcd",
     "Failed to set section data - too large size, path = \"%s\", key = 2, key_name = HYBRID_DATABASE, size = 5, "
     "section_size = 4\r\n",
     false},
    {"ToritoTakes4096BytesWithItsMarker", withFiller(sectionMarkers().at(TORITO).start + toritoTail), TORITO,
     Action::Read, 0, 4036, toritoTail.substr(0, 4036), "", false},
    {"UefiTakes4096BytesWithItsMarker", withFiller(sectionMarkers().at(UEFI).start + uefiTail), UEFI, Action::Read, 0,
     4039, uefiTail.substr(0, 4039), "", false},
    {"FlexDataIncludeBothMarkers", withFiller(markedSection(FLEXIBLE_CONTAINER, "\nbody ")), FLEXIBLE_CONTAINER,
     Action::Read, 0, 6, flexStart + "\nbody " + flexEnd, "", false},
    {"FlexDataSetWithoutMarkers", withFiller(markedSection(FLEXIBLE_CONTAINER, "\nbody ")), FLEXIBLE_CONTAINER,
     Action::Set, 6, 6, flexStart + "xxxxxx" + flexEnd, "", true},
    {"KeyNineIsUnknown", withFiller(hybrid), 9, Action::Set, 1, 0, "",
     "Failed to find data section to set data, path = \"%s\", key = 9, key_name = Unknown\r\n", false},
    {"SaveAsAlwaysWritesAndLaterSavesGoThere", withFiller(hybrid), HYBRID_DATABASE, Action::SaveAsThenSet, 1, 4,
     std::string("x\0\0\0", 4), "", true},
};

// Each case gets its own temporary folder.
class SectionEdgeCases : public ::testing::TestWithParam<SectionCase>
{
protected:
    testsupport::TempDir dir;
};

// Puts path in place of the first %s; a format without one comes back unchanged, so a case with no
// error compares empty text.
std::string formatted(const std::string &format, const std::string &path)
{
    std::string text = format;
    const size_t at = text.find("%s");
    return at == std::string::npos ? text : text.replace(at, 2, path);
}

TEST_P(SectionEdgeCases, BehaveAsDocumented)
{
    const SectionCase &c = GetParam();
    const std::string path = dir.file("image.iso");
    const std::string other = dir.file("other.iso");
    testsupport::writeFile(path, c.image);
    auto image = createImage(path, {});
    ASSERT_TRUE(image);

    // Data for the Set actions: length bytes of 'x'.
    const std::vector<unsigned char> data(c.length, 'x');
    std::string error;
    // An ImageException from any action is kept as text and compared after the switch; with no
    // exception error stays empty.
    try {
        switch (c.action) {
        case Action::Read:
            break;
        case Action::Set:
            image->setSectionData(c.key, data, false);
            break;
        case Action::SetIfFound:
            image->setSectionData(c.key, data, true);
            break;
        case Action::SaveAsThenSet:
            image->saveAs(other);
            // saveAs writes even an unchanged image, byte for byte.
            EXPECT_EQ(testsupport::readFile(other), c.image);
            image->setSectionData(c.key, data, false);
            break;
        }
    } catch (const ImageException &e) {
        error = e.what();
    }
    EXPECT_EQ(error, formatted(c.expectedError, path));
    EXPECT_EQ(image->sectionSize(c.key), c.expectedSize);
    EXPECT_EQ(text(image->sectionData(c.key)), c.expectedData);
    const auto available = image->availableSections();
    // In these cases a key is listed as available exactly when its section has data.
    EXPECT_EQ(std::find(available.begin(), available.end(), c.key) != available.end(), c.expectedSize > 0);

    // After saveAs the image's path is the other file, so save writes there.
    const std::string written = c.action == Action::SaveAsThenSet ? other : path;
    const ino_t before = inodeOf(written);
    image->save();
    // An inode change shows that save wrote the file; with nothing to write it stays.
    EXPECT_EQ(inodeOf(written) != before, c.expectWrite);
    EXPECT_EQ(image->path(), written);
    const std::string content = testsupport::readFile(written);
    // No action changes the file's length: shorter data are zero-filled in place.
    EXPECT_EQ(content.size(), c.image.size());
    if (c.expectWrite) {
        auto reloaded = createImage(written, {});
        ASSERT_TRUE(reloaded);
        EXPECT_EQ(text(reloaded->sectionData(c.key)), c.expectedData);
    }
    // saveAs leaves the original file as it was.
    if (c.action == Action::SaveAsThenSet) {
        EXPECT_EQ(testsupport::readFile(path), c.image);
    }
}

INSTANTIATE_TEST_SUITE_P(Image, SectionEdgeCases, ::testing::ValuesIn(sectionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SectionKeyNames, NameEveryKeyAndUnknownOtherwise)
{
    EXPECT_EQ(sectionKeyName(BOOTING_PARAMETERS), "BOOTING_PARAMETERS");
    EXPECT_EQ(sectionKeyName(FLEXIBLE_CONTAINER), "FLEXIBLE_CONTAINER");
    // Keys outside the known range, above and below, are named Unknown.
    EXPECT_EQ(sectionKeyName(9), "Unknown");
    EXPECT_EQ(sectionKeyName(-1), "Unknown");
}

// Images whose markers are out of order or cut off must never lead outside the buffer.
struct MalformedCase
{
    const char *name;
    std::string image;
    int key;
};

void PrintTo(const MalformedCase &c, std::ostream *out)
{
    *out << c.name;
}

// The first start marker and first end marker in the file are used, so an end marker ahead of the
// only start leaves no section though a full section follows. FixedSectionRunsPastTheEnd gives
// 4038 bytes after the UEFI marker, one short of the 4039 its data take, and at the very end the
// Torito marker has no data at all.
const MalformedCase malformedCases[] = {
    {"EndMarkerBeforeStartMarker",
     filler + *sectionMarkers().at(PREFERENCES).end + filler + markedSection(PREFERENCES, "<xml/>"), PREFERENCES},
    // The end marker begins with the start marker's last three characters.
    {"EndMarkerOverlappingStartMarker",
     filler + sectionMarkers().at(CONFIGURATION).start + sectionMarkers().at(CONFIGURATION).end->substr(3) + filler,
     CONFIGURATION},
    {"StartMarkerCutShort", filler + sectionMarkers().at(PREFERENCES).start.substr(0, 60), PREFERENCES},
    {"EndMarkerMissing", filler + sectionMarkers().at(PREFERENCES).start + "<xml/>", PREFERENCES},
    {"FixedSectionRunsPastTheEnd", filler + sectionMarkers().at(UEFI).start + std::string(4038, 'u'), UEFI},
    {"FixedSectionAtTheVeryEnd", filler + sectionMarkers().at(TORITO).start, TORITO},
};

class MalformedImages : public ::testing::TestWithParam<MalformedCase>
{
protected:
    testsupport::TempDir dir;
};

TEST_P(MalformedImages, HaveNoUsableSection)
{
    const MalformedCase &c = GetParam();
    const std::string path = dir.file("image.iso");
    testsupport::writeFile(path, c.image);
    auto image = createImage(path, {c.key});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->sectionSize(c.key), 0u);
    EXPECT_TRUE(image->sectionData(c.key).empty());
    EXPECT_TRUE(image->availableSections().empty());
    // With no section located, setting data throws whatever its size.
    EXPECT_THROW(image->setSectionData(c.key, bytes("x"), false), ImageException);
}

INSTANTIATE_TEST_SUITE_P(Image, MalformedImages, ::testing::ValuesIn(malformedCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Fixture that writes an image into a temporary folder and loads it.
class SectionLocation : public ::testing::Test
{
protected:
    // Writes content as image.iso and loads it; the result is empty when createImage refuses the
    // file.
    std::shared_ptr<IImage> load(const std::string &content)
    {
        const std::string path = dir.file("image.iso");
        testsupport::writeFile(path, content);
        return createImage(path, {});
    }

    testsupport::TempDir dir;
};

// The file is read in pieces side by side: a marker that straddles two pieces is found
// like any other, however many of its bytes fall into the next piece.
TEST_F(SectionLocation, FindsMarkersThatStraddleTheReadPieces)
{
    const std::string &hybridStart = sectionMarkers().at(HYBRID_DATABASE).start;
    const std::string &certificateEnd = *sectionMarkers().at(NETWORK_CERTIFICATE).end;
    const std::string uefiData(4096 - sectionMarkers().at(UEFI).start.size(), 'u');
    // Five read pieces of filler, on which sections are placed at offsets around the piece
    // boundaries.
    std::string content(5 * imageReadPiece, 'f');
    // Overwrites content in place, so its length stays five pieces.
    const auto placeAt = [&](uint64_t at, const std::string &section) { content.replace(at, section.size(), section); };
    // The start marker's first byte ends the first piece; the end marker's last byte opens the third.
    placeAt(imageReadPiece - 1, markedSection(HYBRID_DATABASE, "hybrid"));
    placeAt(2 * imageReadPiece - hybridStart.size() + 1 - 20, markedSection(PREFERENCES, "<p/>"));
    placeAt(3 * imageReadPiece + 1 - certificateEnd.size() - 10, markedSection(NETWORK_CERTIFICATE, "certifica"));
    // The UEFI start marker begins 7 bytes before the fifth piece, so most of it lies in that
    // piece.
    placeAt(4 * imageReadPiece - 7, markedSection(UEFI, uefiData));

    auto image = load(content);
    ASSERT_TRUE(image);
    EXPECT_EQ(text(image->sectionData(HYBRID_DATABASE)), "hybrid");
    EXPECT_EQ(text(image->sectionData(PREFERENCES)), "<p/>");
    EXPECT_EQ(text(image->sectionData(NETWORK_CERTIFICATE)), "certifica");
    // Only the bytes sectionSize reports are compared, as the fixed section's data stop there.
    EXPECT_EQ(text(image->sectionData(UEFI)), uefiData.substr(0, image->sectionSize(UEFI)));
}

// Several readers share the file: each read is seen once, with the file's bytes and as
// many of the next ones as a marker search needs, and every chunk's digest, in file order,
// is that of its bytes.
TEST_F(SectionLocation, EveryChunkIsReadOnceWithItsReach)
{
    // A bit over nine pieces, so the last chunk is short.
    std::string content(9 * imageReadPiece + 12345, '\0');
    for (size_t i = 0; i < content.size(); ++i)
        content[i] = char(i * 7 + i / 4099);
    const std::string path = dir.file("image.iso");
    testsupport::writeFile(path, content);

    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(fd.isOpen());
    // Each chunk's data must run this many bytes past its end, cut short at the end of the file.
    constexpr uint64_t reach = 66;
    std::mutex lock;
    std::vector<std::pair<uint64_t, uint64_t>> chunks;
    // The callback may run on several threads at once, so recording happens under the lock.
    const std::vector<uint64_t> digests = readPieces(fd.get(), content.size(), reach, [&](Chunk &chunk) {
        EXPECT_EQ(chunk.index, chunk.begin / imageReadPiece);
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(chunk.data), chunk.size),
                  content.substr(chunk.begin, std::min<uint64_t>(content.size(), chunk.end + reach) - chunk.begin));
        const std::lock_guard<std::mutex> guard(lock);
        chunks.emplace_back(chunk.begin, chunk.end);
    });
    // Threads finish in any order, so chunks are sorted by start before being compared.
    std::sort(chunks.begin(), chunks.end());
    // ceil(size / imageReadChunk) chunks cover the file.
    ASSERT_EQ(chunks.size(), (content.size() + imageReadChunk - 1) / imageReadChunk);
    for (size_t i = 0; i < chunks.size(); ++i)
        EXPECT_EQ(chunks[i],
                  std::make_pair(i * imageReadChunk, std::min<uint64_t>(content.size(), (i + 1) * imageReadChunk)));
    ASSERT_EQ(digests.size(), chunks.size());
    for (size_t i = 0; i < digests.size(); ++i) {
        // A digest covers a chunk's own bytes only, without the reach; substr shortens the last
        // one.
        const std::string bytes = content.substr(i * imageReadChunk, imageReadChunk);
        EXPECT_EQ(digests[i], fastDigest(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size())) << i;
    }
}

// Another program writes the file between the load's two reads. The sections must come
// from the bytes their markers were found in: a change in a chunk that is read again fails
// the load. A change elsewhere is in no digest the load took, so the next save refuses.
struct ChangeBetweenReads
{
    const char *name;
    int64_t offset; // from the section's start marker
    // Whether the load itself must fail; otherwise the following save must.
    bool loadFails;
};

class ChangedBetweenTheReads : public SectionLocation, public ::testing::WithParamInterface<ChangeBetweenReads>
{};

TEST_P(ChangedBetweenTheReads, FailsTheLoadOrTheNextSave)
{
    const ChangeBetweenReads &change = GetParam();
    // The section starts half way into the second chunk.
    const uint64_t sectionAt = imageReadChunk + imageReadChunk / 2;
    std::string content(3 * imageReadChunk, 'f');
    const std::string section = markedSection(HYBRID_DATABASE, "hybrid");
    content.replace(sectionAt, section.size(), section);
    const std::string path = dir.file("image.iso");
    testsupport::writeFile(path, content);

    // Installs the hook for its scope and clears it on leaving, so later loads run without it.
    struct HookScope
    {
        explicit HookScope(std::function<void(LoadPoint)> hook) { setLoadHook(std::move(hook)); }
        ~HookScope() { setLoadHook({}); }
    };
    std::shared_ptr<IImage> image;
    {
        // Every call writes X at the same offset, so repeated calls leave the same file.
        const HookScope hook([&](LoadPoint) {
            std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(std::streamoff(int64_t(sectionAt) + change.offset));
            file << 'X';
        });
        image = createImage(path, {});
    }
    // The hook ran: the file on disk differs from what was written.
    ASSERT_NE(testsupport::readFile(path), content) << "the file was not changed";
    if (change.loadFails) {
        EXPECT_FALSE(image);
        return;
    }
    ASSERT_TRUE(image);
    EXPECT_EQ(text(image->sectionData(HYBRID_DATABASE)), "hybrid");
    // The edit gives save something to write, and the write must then notice the changed chunk.
    image->setSectionData(HYBRID_DATABASE, bytes("new"), false);
    try {
        image->save();
        FAIL() << "saving succeeded";
    } catch (const ImageException &e) {
        // The cause tells this refusal apart from other save errors.
        EXPECT_EQ(e.cause(), ImageException::Cause::ChangedOnDisk);
    }
}

// The first two changes lie in the section's own chunk and the load must fail; the third lies half
// a chunk into the first chunk, which holds no section.
INSTANTIATE_TEST_SUITE_P(
    SectionLocation, ChangedBetweenTheReads,
    ::testing::Values(ChangeBetweenReads{"InTheSectionsData",
                                         int64_t(sectionMarkers().at(HYBRID_DATABASE).start.size()) + 1, true},
                      ChangeBetweenReads{"BesideTheSection", 1000, true},
                      ChangeBetweenReads{"InAChunkWithoutSections", -int64_t(imageReadChunk), false}),
    [](const auto &info) { return std::string(info.param.name); });

// The digest of bytes that come in parts is that of the bytes in a row, however they are
// cut; any changed byte changes it, and so do two stretches that change places.
TEST(FastDigestOfParts, IsTheDigestOfTheWhole)
{
    std::vector<unsigned char> bytes(3000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 31 + 7 + i / 256);
    // Sizes around 32, 64 and 1024 bytes, plus the empty input and the whole buffer.
    for (uint64_t size : {0u, 3u, 31u, 32u, 33u, 63u, 64u, 65u, 100u, 1000u, 1024u, 1025u, 3000u}) {
        const uint64_t whole = fastDigest(bytes.data(), size);
        // Feeding parts of 1, 5, 32 or 45 bytes, the last part shorter, must give the whole's
        // digest.
        for (uint64_t cut : {uint64_t(1), uint64_t(5), uint64_t(32), uint64_t(45)}) {
            FastDigest parts;
            for (uint64_t at = 0; at < size; at += cut)
                parts.update(bytes.data() + at, std::min(cut, size - at));
            EXPECT_EQ(parts.finish(), whole) << size << " in parts of " << cut;
        }
        // Flips the lowest bit of every seventh byte, one at a time.
        for (uint64_t changed = 0; changed < size; changed += 7) {
            std::vector<unsigned char> other(bytes.begin(), bytes.begin() + std::ptrdiff_t(size));
            other[changed] ^= 1;
            EXPECT_NE(fastDigest(other.data(), size), whole) << size << " byte " << changed;
        }
        for (uint64_t stretch : {uint64_t(8), uint64_t(64)}) {
            // Swaps neighbouring stretches of 8 or 64 bytes, stepping three stretches each time.
            for (uint64_t first = 0; first + 2 * stretch <= size; first += 3 * stretch) {
                std::vector<unsigned char> other(bytes.begin(), bytes.begin() + std::ptrdiff_t(size));
                const auto at = other.begin() + std::ptrdiff_t(first);
                std::swap_ranges(at, at + std::ptrdiff_t(stretch), at + std::ptrdiff_t(stretch));
                EXPECT_NE(fastDigest(other.data(), size), whole) << size << " swapped at " << first;
            }
        }
    }
}

// A section larger than any the product makes (here a preferences document of 2.5 GiB,
// whose length overflowed the int handed to Qt) makes the file no image of the product. The
// file is sparse, and the refusal allocates nothing of the section's size.
TEST_F(SectionLocation, SectionLargerThanAnyOfTheProductIsRefused)
{
    const std::string path = dir.file("image.iso");
    const std::string &start = sectionMarkers().at(PREFERENCES).start;
    const std::string &end = *sectionMarkers().at(PREFERENCES).end;
    // The end marker starts 5 << 29 = 2684354560 bytes after the start marker's end, so the data
    // are 2.5 GiB.
    const uint64_t endAt = (uint64_t(5) << 29) + start.size();
    {
        const FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        ASSERT_TRUE(fd.isOpen());
        // Writing only the two markers, the second at a far offset, leaves a sparse file whose gap
        // reads as zeros.
        ASSERT_EQ(::pwrite(fd.get(), start.data(), start.size(), 0), ssize_t(start.size()));
        ASSERT_EQ(::pwrite(fd.get(), end.data(), end.size(), off_t(endAt)), ssize_t(end.size()));
    }
    // createImage gives no image; the constructor below shows the error text.
    EXPECT_FALSE(createImage(path, {}));
    try {
        Image image(path, {});
        FAIL() << "loaded";
    } catch (const ImageException &e) {
        EXPECT_EQ(std::string(e.what()), "Data section too large, path = \"" + path
                                             + "\", key = 4, key_name = PREFERENCES, size = 2684354560\r\n");
    }
}

TEST_F(SectionLocation, UsesTheFirstOccurrenceOfEachMarker)
{
    const std::string &end = *sectionMarkers().at(HYBRID_DATABASE).end;
    // Two complete sections and a stray end marker; only the first section's data count.
    auto image =
        load(markedSection(HYBRID_DATABASE, "first") + filler + markedSection(HYBRID_DATABASE, "second") + end);
    EXPECT_EQ(text(image->sectionData(HYBRID_DATABASE)), "first");
}

TEST_F(SectionLocation, TakesDataUpToTheFirstEndMarkerAnywhere)
{
    const std::string &start = sectionMarkers().at(HYBRID_DATABASE).start;
    const std::string &end = *sectionMarkers().at(HYBRID_DATABASE).end;
    // The first end marker after the start ends the data.
    auto image = load(start + "a" + end + "b" + end);
    EXPECT_EQ(text(image->sectionData(HYBRID_DATABASE)), "a");
}

TEST_F(SectionLocation, FindsAdjacentAndOverlappingMarkersOfDifferentSections)
{
    // Every section back to back, the first marker at offset 0 and the last ending the file.
    std::string content;
    // Sections follow in the order sectionMarkers gives them, with no gap. Fixed ones are padded
    // to 4096 bytes and the rest get as many copies of the key's digit as the key's value.
    for (const auto &[key, markers] : sectionMarkers())
        content += key == TORITO || key == UEFI
                       ? markers.start + std::string(4096 - markers.start.size(), char('0' + key))
                       : markedSection(key, std::string(size_t(key), char('0' + key)));
    auto image = load(content);
    // All nine keys are found, key 0 too, although its section has no data.
    EXPECT_EQ(image->availableSections(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(text(image->sectionData(NETWORK_CERTIFICATE)), "333");
    EXPECT_EQ(text(image->sectionData(CONFIGURATION)), "1");
    EXPECT_EQ(image->sectionSize(BOOTING_PARAMETERS), 0u);
    // The flexible container's data include its markers around the eight 8s.
    EXPECT_EQ(text(image->sectionData(FLEXIBLE_CONTAINER)), markedSection(FLEXIBLE_CONTAINER, "88888888"));
}

TEST_F(SectionLocation, KeepsDataOfOtherSectionsWhenOneIsSet)
{
    auto image = load(withFiller(markedSection(HYBRID_DATABASE, "hhhh") + markedSection(REPORT_SIGNING_KEY, "kkkk")));
    // Setting one section rewrites only its own bytes and zero-fills the rest of its four.
    image->setSectionData(HYBRID_DATABASE, bytes("H"), false);
    EXPECT_EQ(text(image->sectionData(REPORT_SIGNING_KEY)), "kkkk");
    EXPECT_EQ(text(image->sectionData(HYBRID_DATABASE)), std::string("H\0\0\0", 4));
}

TEST_F(SectionLocation, RefusedDataLeaveTheSectionAndTheFileUnchanged)
{
    const std::string content = withFiller(markedSection(HYBRID_DATABASE, "hhhh"));
    auto image = load(content);
    // Five bytes exceed the four-byte section.
    EXPECT_THROW(image->setSectionData(HYBRID_DATABASE, bytes("12345"), false), ImageException);
    EXPECT_EQ(text(image->sectionData(HYBRID_DATABASE)), "hhhh");
    const ino_t before = inodeOf(image->path());
    // Nothing was accepted, so save writes nothing and the inode stays.
    image->save();
    EXPECT_EQ(inodeOf(image->path()), before);
}

// A path the constructor must refuse and the message it must give.
struct OpenFailureCase
{
    const char *name;
    std::string path; // relative to the test folder; "/dev/null" as is
    std::string expectedError;
};

void PrintTo(const OpenFailureCase &c, std::ostream *out)
{
    *out << c.name;
}

class OpenFailures : public ::testing::TestWithParam<OpenFailureCase>
{
protected:
    testsupport::TempDir dir;
};

TEST_P(OpenFailures, ThrowInTheConstructorAndGiveNoImage)
{
    const OpenFailureCase &c = GetParam();
    // Absolute paths are used as they are; others go into the test folder.
    const std::string path = c.path.front() == '/' ? c.path : dir.file(c.path);
    ::mkdir(dir.file("folder").c_str(), 0755);
    try {
        Image image(path, {});
        FAIL() << "no exception";
    } catch (const ImageException &e) {
        EXPECT_EQ(std::string(e.what()), formatted(c.expectedError, path));
    }
    // createImage gives no image for the same path instead of throwing.
    EXPECT_FALSE(createImage(path, {}));
}

INSTANTIATE_TEST_SUITE_P(
    Image, OpenFailures,
    ::testing::Values(OpenFailureCase{"Missing", "missing.iso", "Invalid file name %s\r\n"},
                      OpenFailureCase{"Folder", "folder", "Regular file expected instead of %s\r\n"},
                      OpenFailureCase{"Device", "/dev/null", "Regular file expected instead of %s\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// Root reads files whatever their permission bits through two capabilities; without
// them the bits hold for root too. Capabilities belong to the thread, so the rest of the
// test run keeps them.
class PermissionBitsEnforced
{
public:
    // Saves the thread's capabilities, then clears CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH from
    // the effective set; active holds only if both calls succeed.
    PermissionBitsEnforced()
    {
        m_active = ::syscall(SYS_capget, &m_header, m_saved) == 0;
        if (!m_active)
            return;
        __user_cap_data_struct reduced[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(m_saved), std::end(m_saved), std::begin(reduced));
        // Both capabilities have numbers below 32, so they sit in the first data word.
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        m_active = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }

    // Restores the saved capabilities only where they were reduced.
    ~PermissionBitsEnforced()
    {
        if (m_active)
            ::syscall(SYS_capset, &m_header, m_saved);
    }

    // A copy would restore the same capabilities a second time.
    PermissionBitsEnforced(const PermissionBitsEnforced &) = delete;
    PermissionBitsEnforced &operator=(const PermissionBitsEnforced &) = delete;

    bool active() const { return m_active; }

private:
    // Version 3 header with pid 0, meaning the calling thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Capabilities as they were before the change, in the two 32-bit words of version 3.
    __user_cap_data_struct m_saved[_LINUX_CAPABILITY_U32S_3]{};
    bool m_active = false;
};

TEST(ImageOpening, UnreadableFileFailsToRead)
{
    testsupport::TempDir dir;
    const std::string path = dir.file("image.iso");
    testsupport::writeFile(path, "data");
    ::chmod(path.c_str(), 0);
    PermissionBitsEnforced enforced;
    if (!enforced.active())
        GTEST_SKIP() << "cannot drop the capabilities that override permission bits";
    try {
        Image image(path, {});
        FAIL() << "no exception";
    } catch (const ImageException &e) {
        // Text of the read failure, with the path as given.
        EXPECT_EQ(std::string(e.what()), "Failed to read file " + path + "\r\n");
    }
}

} // namespace
