// The boot configurations, exchanged with "uefi.txt" and "legacy_boot.txt" in
// a folder, over images made with xorriso: BootParametersExchange, with the
// room BootSectionRoom finds and the BootingParamsModel the import rebinds.
#include "BootSectionRoom.h"
#include "BootingParameters.h"
#include "BootingParamsModel.h"
#include "ControllerTestSupport.h"
#include "IImage.h"
#include "SectionKey.h"
#include "SharedFolder.h"

#include <QFile>

#include <functional>
#include <sys/stat.h>

using namespace controllertest;

namespace {

// Each test starts with a fresh image, built from version 4.5 preferences and already loaded;
// imagePath is kept for tests that read or patch the file directly.
class BootParametersExchange : public ControllerWithImage
{
protected:
    void SetUp() override { imagePath = loadImage({preferencesXml("4.5")}); }

    // Exports into a new folder `name`; its two files' texts.
    std::pair<std::string, std::string> exported(const std::string &name)
    {
        // The folder must exist before the export, and the export must show exactly one success
        // message. The pair holds the legacy text first and the UEFI text second.
        const std::string folder = dir.file(name);
        testsupport::runCommand("mkdir -p " + testsupport::shellQuote(folder));
        model.exportBootingParams(url(folder));
        EXPECT_EQ(shown(), QStringList{"successMessageRequested(Boot parameters have been successfully exported to "
                                       + qpath(folder) + ")"});
        return {testsupport::readFile(folder + "/legacy_boot.txt"), testsupport::readFile(folder + "/uefi.txt")};
    }

    // Returns every signal logged since the last take, message or not; callers use messages()
    // where only the user's messages count.
    QStringList import(const std::string &folder)
    {
        model.importBootingParams(url(folder));
        return log.take();
    }

    std::string imagePath;
};

TEST_F(BootParametersExchange, ExportImportExportGivesTheSameFiles)
{
    const auto first = exported("first");
    // The default image carries a custom entry in both files.
    EXPECT_NE(first.first.find("label custom"), std::string::npos);
    EXPECT_NE(first.second.find("--id=custom"), std::string::npos);

    const QStringList signalLog = import(dir.file("first"));
    EXPECT_EQ(messages(signalLog),
              QStringList{"successMessageRequested(Boot parameters have been successfully imported from "
                          + qpath(dir.file("first")) + ")"});
    // Pair equality compares both texts, so re-exporting the imported export must reproduce each
    // one byte for byte.
    EXPECT_EQ(exported("second"), first);
}

// The limit after an import is the one the same configuration had after the
// load: the sections, not the files, give the room.
TEST_F(BootParametersExchange, LimitAfterAnImportIsTheImagesRoom)
{
    // A limit below 4036, the El Torito room, shows that the sections bound it; the round trip
    // must leave it unchanged.
    const uint afterLoad = model.bootingParams()->maxCustomCommandLineLength();
    EXPECT_LT(afterLoad, 4036u);
    exported("own");
    import(dir.file("own"));
    EXPECT_EQ(model.bootingParams()->maxCustomCommandLineLength(), afterLoad);
}

TEST_F(BootParametersExchange, RoomCountsTheElToritoSection)
{
    // Reads the image directly, without the model. The UEFI room must equal the El Torito
    // section's size (4036 bytes here), and the legacy room the booting-parameters section's size.
    const auto image = orvik::createImage(imagePath, {});
    const auto room = orvik::image_configuration::bootSectionRoom(image.get());
    EXPECT_EQ(room.uefi, 4036u);
    EXPECT_EQ(room.uefi, image->sectionSize(orvik::TORITO));
    EXPECT_EQ(room.legacy, image->sectionSize(orvik::BOOTING_PARAMETERS));
}

// The imported configuration is what the next save writes into all three
// sections, and a reload reads it back.
TEST_F(BootParametersExchange, ImportedConfigurationIsSaved)
{
    const auto own = exported("own");
    const std::string folder = dir.file("edited");
    testsupport::runCommand("mkdir " + folder);
    // Renames the first "Safe mode" entry to "Safe boot"; both labels are 9 characters.
    const auto edit = [](std::string text) {
        const std::size_t at = text.find("Safe mode");
        text.replace(at, 9, "Safe boot");
        return text;
    };
    testsupport::writeFile(folder + "/legacy_boot.txt", edit(own.first));
    testsupport::writeFile(folder + "/uefi.txt", edit(own.second));
    // The only user message expected is the success; after it, the modes show the renamed entry.
    ASSERT_EQ(messages(import(folder)).size(), 1);
    EXPECT_EQ(model.bootingParams()->modes(), (QStringList{"Erase (automatic)", "Safe boot", "Custom"}));

    const std::string copy = dir.file("copy.iso");
    model.saveAs(url(copy));
    finishImageTask(model);
    ASSERT_TRUE(shown().last().startsWith("successMessageRequested(The image has been successfully saved"));
    const auto saved = orvik::createImage(copy, {});
    // Sections are padded, so each text ends at the first zero byte or at the section's end.
    const auto text = [&](int key) {
        const auto data = saved->sectionData(key);
        return std::string(data.begin(), std::find(data.begin(), data.end(), 0));
    };
    EXPECT_EQ(text(orvik::BOOTING_PARAMETERS), edit(own.first));
    EXPECT_EQ(text(orvik::UEFI), edit(own.second));
    // The El Torito section receives the same text as the UEFI section.
    EXPECT_EQ(text(orvik::TORITO), edit(own.second));
    // Reloading the saved copy must give back the renamed entry.
    load(copy);
    EXPECT_EQ(model.bootingParams()->modes(), (QStringList{"Erase (automatic)", "Safe boot", "Custom"}));
}

// Binding the boot model tries every default entry; a save without edits
// still writes the configurations the image held, rebuilt as the image layer
// rebuilds them.
TEST_F(BootParametersExchange, SaveWithoutEditsWritesTheConfigurationsAsRead)
{
    const std::string copy = dir.file("copy.iso");
    model.saveAs(url(copy));
    finishImageTask(model);
    ASSERT_TRUE(shown().last().startsWith("successMessageRequested(The image has been successfully saved"));
    const auto original = orvik::createImage(imagePath, {});
    // asRead parses the original image's legacy and UEFI sections; its serializations are what the
    // save must write byte for byte.
    const orvik::BootingParameters asRead(original->sectionData(orvik::BOOTING_PARAMETERS),
                                          original->sectionData(orvik::UEFI));
    const auto saved = orvik::createImage(copy, {});
    const auto text = [&](int key) {
        const auto data = saved->sectionData(key);
        return std::vector<unsigned char>(data.begin(), std::find(data.begin(), data.end(), 0));
    };
    EXPECT_EQ(text(orvik::BOOTING_PARAMETERS), asRead.serializeLegacyBoot());
    EXPECT_EQ(text(orvik::UEFI), asRead.serializeUefi());
    EXPECT_EQ(text(orvik::TORITO), asRead.serializeUefi());
}

// A refusal case: its display name and the change it makes to a folder holding a good export.
struct BootFolder
{
    const char *name;
    // Given the folder, which holds the image's own export.
    std::function<void(const std::string &folder)> change;
};

// gtest output shows only the case's name.
void PrintTo(const BootFolder &c, std::ostream *out)
{
    *out << c.name;
}

class BootParametersRefusal : public BootParametersExchange, public ::testing::WithParamInterface<BootFolder>
{};

// An import takes both configurations or neither: anything it could not take
// whole would reach the next save as an unbootable image.
TEST_P(BootParametersRefusal, KeepsTheConfigurationAndSaysSo)
{
    // The folder first holds a good export, then the case's change. After the failed import, the
    // modes and a fresh export must equal what the image had before.
    const auto own = exported("folder");
    const std::string folder = dir.file("folder");
    GetParam().change(folder);
    const QStringList modesBefore = model.bootingParams()->modes();

    EXPECT_EQ(import(folder),
              QStringList{"errorMessageRequested(Failed to import boot parameters from " + qpath(folder) + ")"});
    EXPECT_EQ(model.bootingParams()->modes(), modesBefore);
    EXPECT_EQ(exported("after"), own);
}

// removed(file) and replacedBy(file, text) build change callbacks; each captures its values by
// copy, since the callback runs after the builder has returned.
const auto removed = [](const char *file) {
    return [file](const std::string &folder) { QFile::remove(QString::fromStdString(folder + "/" + file)); };
};
const auto replacedBy = [](const char *file, std::string content) {
    return [file, content](const std::string &folder) { testsupport::writeFile(folder + "/" + file, content); };
};

INSTANTIATE_TEST_SUITE_P(
    Folders, BootParametersRefusal,
    ::testing::Values(
        BootFolder{"NoUefiFile", removed("uefi.txt")}, BootFolder{"NoLegacyFile", removed("legacy_boot.txt")},
        BootFolder{"EmptyFolder",
                   [](const std::string &folder) {
                       removed("uefi.txt")(folder);
                       removed("legacy_boot.txt")(folder);
                   }},
        BootFolder{"UnreadableUefiFile",
                   [](const std::string &folder) {
                       removed("uefi.txt")(folder);
                       // The file is removed first, since ln -s fails on an existing name.
                       unreadableFile(folder + "/uefi.txt");
                   }},
        BootFolder{"UefiFileAFolder",
                   [](const std::string &folder) {
                       removed("uefi.txt")(folder);
                       // A folder at the file's name opens but does not read as a file.
                       testsupport::runCommand("mkdir " + folder + "/uefi.txt");
                   }},
        // The El Torito copy has 4036 bytes of room.
        BootFolder{"UefiLargerThanElTorito", replacedBy("uefi.txt", "set default=custom\n" + std::string(4030, '#'))},
        BootFolder{"LegacyLargerThanItsSection",
                   replacedBy("legacy_boot.txt", "default custom\n" + std::string(2048, '#'))},
        BootFolder{"BlankLegacyFile", replacedBy("legacy_boot.txt", " \n\n")},
        BootFolder{"SectionMarker",
                   replacedBy("uefi.txt", "set default=custom\n# HYBRID DRIVE LIST HEADER - DO NOT REMOVE\n")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BootParametersExchange, FailedExportKeepsThePreviousFiles)
{
    const std::string folder = dir.file("kept");
    testsupport::runCommand("mkdir " + folder);
    testsupport::writeFile(folder + "/legacy_boot.txt", "previous legacy");
    testsupport::writeFile(folder + "/uefi.txt", "previous uefi");
    {
        // With a zero limit every write fails. The limit ends with this block, so the checks below
        // can read the files again.
        FileSizeLimit full(0);
        model.exportBootingParams(url(folder));
    }
    EXPECT_EQ(shown(), QStringList{"errorMessageRequested(Failed to export boot parameters to " + qpath(folder)
                                   + " (the file system refused the write))"});
    // Both previous files must be intact: neither was truncated or replaced by the failed export.
    EXPECT_EQ(testsupport::readFile(folder + "/legacy_boot.txt"), "previous legacy");
    EXPECT_EQ(testsupport::readFile(folder + "/uefi.txt"), "previous uefi");

    const std::string missing = dir.file("no-folder");
    // A folder that does not exist gives a refusal with its own reason.
    model.exportBootingParams(url(missing));
    EXPECT_EQ(shown(), QStringList{"errorMessageRequested(Failed to export boot parameters to " + qpath(missing)
                                   + " (the folder does not exist))"});
}

enum class Planted { Nothing, Link, OtherUsersFile, Folder, Fifo };

struct SharedExport
{
    const char *name;
    // Only one name is planted per case; the other name stays free.
    const char *file; // the name something is planted at
    Planted planted;
    const char *reason; // the refusal's reason, or nothing for a success
};

class BootParametersExportIntoASharedFolder : public BootParametersExchange,
                                              public ::testing::WithParamInterface<SharedExport>
{};

// Root exports into a sticky folder that everyone may write, where another
// user put something at one of the two names first. Nothing is written
// through a link or into anything but a free name or root's own file, the
// refusal says why, and nothing else is left behind: not even the other file
// of the pair.
TEST_P(BootParametersExportIntoASharedFolder, WritesBothFilesOrNoneAndSaysWhy)
{
    if (!SharedFolder::available())
        GTEST_SKIP() << "planting as another user needs root, setpriv and the user nobody";
    const SharedExport &c = GetParam();
    SharedFolder folder;
    // After a refusal the folder must hold only the planted name; after a success it holds the two
    // exported files.
    const QStringList plantedOnly{c.file};
    switch (c.planted) {
    case Planted::Nothing:
        break;
    case Planted::Link:
        ASSERT_TRUE(folder.plantLinks(plantedOnly));
        break;
    case Planted::OtherUsersFile:
        ASSERT_TRUE(folder.plantFile(c.file, "theirs"));
        break;
    case Planted::Folder:
        ASSERT_TRUE(folder.plantFolder(c.file));
        break;
    case Planted::Fifo:
        ASSERT_TRUE(folder.plantFifo(c.file));
        break;
    }
    // Under umask 027, files the export creates are expected to get mode 0640, checked below; the
    // previous mask is restored right after the call.
    const mode_t previousMask = ::umask(027);
    model.exportBootingParams(url(folder.path()));
    ::umask(previousMask);

    // In every case the root-only file must still hold its text: nothing was written through a
    // link to it.
    EXPECT_EQ(testsupport::readFile(folder.secret()), SharedFolder::secretText);
    if (!c.reason) {
        EXPECT_EQ(shown(), QStringList{"successMessageRequested(Boot parameters have been successfully exported to "
                                       + qpath(folder.path()) + ")"});
        EXPECT_EQ(folder.entries(), (QStringList{"legacy_boot.txt", "uefi.txt"}));
        // The shared folder's files must match a plain export into the test's own folder.
        const auto plain = exported("plain");
        EXPECT_EQ(testsupport::readFile(folder.file("legacy_boot.txt")), plain.first);
        EXPECT_EQ(testsupport::readFile(folder.file("uefi.txt")), plain.second);
        for (const char *name : {"legacy_boot.txt", "uefi.txt"}) {
            struct stat status
            {};
            // lstat reports a link as a link rather than its target, so the mode checked is the
            // entry's own.
            ASSERT_EQ(::lstat(folder.file(name).c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 07777, 0640u) << name;
        }
        return;
    }
    EXPECT_EQ(shown(), QStringList{"errorMessageRequested(Failed to export boot parameters to " + qpath(folder.path())
                                   + " (" + c.reason + "))"});
    EXPECT_EQ(folder.entries(), plantedOnly);
    // The other user's file must keep its content as well as its name.
    if (c.planted == Planted::OtherUsersFile) {
        EXPECT_EQ(testsupport::readFile(folder.file(c.file)), "theirs");
    }
}

// Each case names the file planted at, the kind of entry and the reason the refusal must give;
// nullptr marks the case that must succeed.
INSTANTIATE_TEST_SUITE_P(
    Planted, BootParametersExportIntoASharedFolder,
    ::testing::Values(
        SharedExport{"NothingPlanted", "uefi.txt", Planted::Nothing, nullptr},
        SharedExport{"UefiLink", "uefi.txt", Planted::Link, "uefi.txt is a symbolic link"},
        SharedExport{"LegacyLink", "legacy_boot.txt", Planted::Link, "legacy_boot.txt is a symbolic link"},
        SharedExport{"UefiOfAnotherUser", "uefi.txt", Planted::OtherUsersFile, "uefi.txt belongs to another user"},
        SharedExport{"UefiFolder", "uefi.txt", Planted::Folder, "uefi.txt is not a regular file"},
        SharedExport{"LegacyFifo", "legacy_boot.txt", Planted::Fifo, "legacy_boot.txt is not a regular file"}),
    [](const auto &info) { return std::string(info.param.name); });

// The fault this guards: a configuration the tool did not read whole was
// rebuilt for the export, which lost options and still reported success. The
// image's own texts go out unchanged.
TEST_F(BootParametersExchange, ConfigurationNotReadWholeIsExportedAsTheImageHoldsIt)
{
    std::string bytes = testsupport::readFile(imagePath);
    const std::size_t uefi = bytes.find("### GRUB configuration file for standard UEFI booting ###");
    ASSERT_NE(uefi, std::string::npos);
    const std::size_t memtest = bytes.find("memtest=17", uefi);
    ASSERT_NE(memtest, std::string::npos);
    bytes.replace(memtest, 10, "memtest=05");
    testsupport::writeFile(imagePath, bytes);
    load(imagePath);
    ASSERT_FALSE(model.bootingParams()->editable());

    const auto files = exported("not-whole");
    const auto image = orvik::createImage(imagePath, {});
    const auto sectionText = [&image](int key) {
        const auto section = image->sectionData(key);
        return std::string(section.begin(), std::find(section.begin(), section.end(), 0));
    };
    EXPECT_EQ(files.first, sectionText(orvik::BOOTING_PARAMETERS));
    EXPECT_EQ(files.second, sectionText(orvik::UEFI));
    EXPECT_NE(files.first.find("quiet noapic flr=30 memtest=17"), std::string::npos);
    EXPECT_NE(files.second.find("memtest=05"), std::string::npos);
}

} // namespace
