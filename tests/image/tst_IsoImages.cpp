// Real ISO 9660 images made by xorriso: sections are found where grep finds their
// markers, and an edited image keeps its file system and boot images intact.
// Image, FlexContainer and BootingParameters on those images.
#include "BootingParameters.h"
#include "FlexContainer.h"
#include "Image.h"
#include "ImageTestSupport.h"
#include "SectionKey.h"
#include "SectionMarkers.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace orvik;
using imagetest::bytes;
using imagetest::text;
using testsupport::runCommand;
using testsupport::shellQuote;

namespace {

// Byte offsets into the image file: begin is the first byte after the start marker, and end is
// exclusive, so end minus begin is the section's size.
struct Range
{
    uint64_t begin;
    uint64_t end;
};

// One ISO is built per test suite and shared by every test, which only reads it; each test writes
// its own output into its own `dir`.
class IsoImage : public ::testing::Test
{
protected:
    // Runs once before the suite's tests, building boot.iso into a temporary folder with the test
    // directory's script; the assertion fails the suite if the script exits nonzero.
    static void SetUpTestSuite()
    {
        s_dir = new testsupport::TempDir;
        const auto made =
            runCommand(shellQuote(imagetest::testDir() + "/make-boot-iso.sh") + " " + shellQuote(s_dir->path()));
        ASSERT_EQ(made.exitCode, 0) << "the test ISO could not be built";
    }

    // Deletes the shared folder, and nulling the pointer keeps a later access from reaching a
    // deleted object.
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    // Valid only between SetUpTestSuite and TearDownTestSuite, since it reads through s_dir.
    static std::string isoPath() { return s_dir->file("boot.iso"); }

    // Each section's data range, from the marker offsets grep reports.
    static std::map<int, Range> grepSections(const std::string &file)
    {
        std::map<int, Range> ranges;
        // A section whose start marker grep does not find is left out of the map rather than
        // failing here, so the count check in the test catches it.
        for (const auto &[key, markers] : sectionMarkers()) {
            const auto start = imagetest::grepOffset(file, markers.start);
            if (!start)
                continue;
            const uint64_t begin = *start + markers.start.size();
            // Without an end marker the section is taken to end 4096 bytes after the start marker
            // begins: a 16-byte marker at offset 1000 gives begin 1016 and end 1016 + 4096 - 16 =
            // 5096.
            const auto end =
                markers.end ? imagetest::grepOffset(file, *markers.end) : begin + 4096 - markers.start.size();
            // A section whose end marker is missing is dropped.
            if (end)
                ranges[key] = {begin, *end};
        }
        return ranges;
    }

    // Standard error is discarded, so only the report on standard output is compared between
    // images.
    static std::string xorriso(const std::string &file, const std::string &command)
    {
        return runCommand("xorriso -indev " + shellQuote(file) + " " + command + " 2>/dev/null").output;
    }

    // Per-test folder for saved copies and extracted files; the built ISO stays in the suite's
    // folder.
    testsupport::TempDir dir;

private:
    static testsupport::TempDir *s_dir;
};

testsupport::TempDir *IsoImage::s_dir = nullptr;

// Text before the first NUL byte; with no NUL, find returns npos and substr keeps the whole text.
std::string untilZero(const std::vector<unsigned char> &data)
{
    const std::string all = text(data);
    return all.substr(0, all.find('\0'));
}

// Writes the config to check.cfg in the folder and returns true only when grub-script-check exits
// with 0.
bool grubAccepts(const std::string &config, const std::string &folder)
{
    const std::string file = folder + "/check.cfg";
    testsupport::writeFile(file, config);
    return runCommand("grub-script-check " + shellQuote(file)).exitCode == 0;
}

TEST_F(IsoImage, FindsEverySectionWhereGrepFindsItsMarkers)
{
    const std::string content = testsupport::readFile(isoPath());
    const auto ranges = grepSections(isoPath());
    ASSERT_EQ(ranges.size(), 9u);

    auto image = createImage(isoPath(), {});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->availableSections(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    for (const auto &[key, range] : ranges) {
        SCOPED_TRACE(sectionKeyName(key));
        EXPECT_EQ(image->sectionSize(key), range.end - range.begin);
        // The container's data reaches 64 bytes before and after the marker range: a range of 1000
        // to 2000 compares against bytes 936 through 2063.
        if (key == FLEXIBLE_CONTAINER)
            EXPECT_EQ(text(image->sectionData(key)), content.substr(range.begin - 64, range.end - range.begin + 128));
        else
            EXPECT_EQ(text(image->sectionData(key)), content.substr(range.begin, range.end - range.begin));
    }
}

TEST_F(IsoImage, EditedAndSavedAsNewFileKeepsFilesBlocksAndBootImages)
{
    auto image = createImage(isoPath(), {});
    ASSERT_TRUE(image);

    BootingParameters boot(image->sectionData(BOOTING_PARAMETERS), image->sectionData(UEFI));
    ASSERT_EQ(boot.modes().size(), 3u);
    EXPECT_EQ(boot.selectedMode(), std::optional<uint32_t>(2));
    // Moves the selected mode from 2 to 0, so the serialized boot sections really change.
    ASSERT_TRUE(boot.setSelectedMode(0));
    boot.setCustomCommandLine("quiet nomodeset intremap=off");
    image->setSectionData(BOOTING_PARAMETERS, boot.serializeLegacyBoot(), true);
    image->setSectionData(UEFI, boot.serializeUefi(), true);
    // TORITO receives the same UEFI serialization as UEFI.
    image->setSectionData(TORITO, boot.serializeUefi(), true);

    flexible_container::FlexContainer container;
    ASSERT_TRUE(container.load(image->sectionData(FLEXIBLE_CONTAINER)));
    container.addFile("workflows/added.vexlor", bytes("{\"name\": \"added\"}"));
    const std::vector<unsigned char> block = container.save();
    // The image keeps its own markers around the container body.
    image->setSectionData(FLEXIBLE_CONTAINER, {block.begin() + 64, block.end() - 64}, false);

    image->setSectionData(PREFERENCES, bytes("<kelmora version=\"4.5.0\"/>"), false);
    image->setSectionData(HYBRID_DATABASE, bytes("\nnew drive\n"), false);
    image->setSectionData(NETWORK_CERTIFICATE, {}, false);
    image->setSectionData(REPORT_SIGNING_KEY, bytes("new key"), false);

    const std::string saved = dir.file("saved.iso");
    image->saveAs(saved);

    const std::string before = testsupport::readFile(isoPath());
    const std::string after = testsupport::readFile(saved);
    // Equal sizes show every edit fit inside the existing sections without moving anything.
    ASSERT_EQ(after.size(), before.size());
    const auto ranges = grepSections(isoPath());
    std::set<int> changedSections;
    // Each differing byte must lie inside a section range grepped from the original; sections are
    // located in the original, not in the saved copy.
    for (uint64_t at = 0; at < before.size(); ++at) {
        if (before[at] == after[at])
            continue;
        const auto inside = std::find_if(ranges.begin(), ranges.end(), [&](const auto &entry) {
            return at >= entry.second.begin && at < entry.second.end;
        });
        ASSERT_NE(inside, ranges.end()) << "byte " << at << " changed outside every section";
        changedSections.insert(inside->first);
    }
    // Every section except key 1 must have changed; key 1 was not edited.
    EXPECT_EQ(changedSections, (std::set<int>{0, 2, 3, 4, 5, 6, 7, 8}));

    // report_lba lists each file with its block addresses, so identical output shows no file
    // moved.
    const std::string files = xorriso(isoPath(), "-find / -exec report_lba --");
    EXPECT_NE(files.find("/kelmora/flex.bin"), std::string::npos);
    EXPECT_EQ(xorriso(saved, "-find / -exec report_lba --"), files);
    // Both the BIOS and UEFI boot entries must be present and reported identically after saving.
    const std::string boots = xorriso(isoPath(), "-report_el_torito plain");
    EXPECT_NE(boots.find("El Torito boot img :   1  BIOS"), std::string::npos);
    EXPECT_NE(boots.find("El Torito boot img :   2  UEFI"), std::string::npos);
    EXPECT_EQ(xorriso(saved, "-report_el_torito plain"), boots);
}

TEST_F(IsoImage, SavedBootConfigurationReadsBackAndPassesGrub)
{
    auto image = createImage(isoPath(), {});
    ASSERT_TRUE(image);
    BootingParameters boot(image->sectionData(BOOTING_PARAMETERS), image->sectionData(UEFI));
    ASSERT_TRUE(boot.setSelectedMode(0));
    boot.setCustomCommandLine("quiet flr=disabled memtest=42");
    image->setSectionData(BOOTING_PARAMETERS, boot.serializeLegacyBoot(), true);
    image->setSectionData(UEFI, boot.serializeUefi(), true);
    image->setSectionData(TORITO, boot.serializeUefi(), true);
    const std::string saved = dir.file("saved.iso");
    image->saveAs(saved);

    auto reloaded = createImage(saved, {});
    BootingParameters again(reloaded->sectionData(BOOTING_PARAMETERS), reloaded->sectionData(UEFI));
    EXPECT_EQ(again.selectedMode(), std::optional<uint32_t>(0));
    // The command line reads back in a different order than it was set.
    EXPECT_EQ(again.customCommandLine(), "quiet memtest=42 flr=disabled");
    EXPECT_EQ(again.memtest(), 42u);
    EXPECT_TRUE(grubAccepts(untilZero(reloaded->sectionData(UEFI)), dir.path()));
    // The TORITO and UEFI sections must hold the same configuration up to their first NUL.
    EXPECT_EQ(untilZero(reloaded->sectionData(TORITO)), untilZero(reloaded->sectionData(UEFI)));

    // The El Torito copy is the real grub.cfg inside the EFI boot image's FAT file system.
    const std::string efi = dir.file("efiboot.img");
    // With osirrox on, xorriso may copy efiboot.img out of the saved image onto disk.
    ASSERT_EQ(runCommand("xorriso -osirrox on -indev " + shellQuote(saved) + " -extract /efiboot.img " + shellQuote(efi)
                         + " >/dev/null 2>&1")
                  .exitCode,
              0);
    // mtype reads grub.cfg straight from the FAT image without mounting it.
    const std::string grubCfg = runCommand("mtype -i " + shellQuote(efi) + " ::/EFI/BOOT/grub.cfg").output;
    EXPECT_NE(grubCfg.find("set default=auto"), std::string::npos);
    EXPECT_NE(grubCfg.find("menuentry 'Erase (automatic) [DEFAULT]' --id=auto"), std::string::npos);
    EXPECT_NE(grubCfg.find("linuxefi /arch/boot/x86_64/vmlinuz-skv-linux quiet memtest=42 flr=disabled"),
              std::string::npos);
}

} // namespace
