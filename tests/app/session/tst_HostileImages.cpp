// Hostile but plausible images: each is either refused with its message and left as it
// is on disk, or saved so that it loads again and changes only inside its sections.
// ImageTasks through Model, over Image and FlexContainer.
#include "ControllerTestSupport.h"
#include "FlexContainer.h"
#include "IImage.h"
#include "ImageException.h"
#include "ImageTasks.h"
#include "Model.h"
#include "SectionContent.h"
#include "SectionKey.h"
#include "SectionMarkers.h"
#include "SignalLog.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace controllertest;
using orvik::image_configuration::Model;

namespace {

const std::string &marker(int key, bool start = true)
{
    const auto &markers = orvik::sectionMarkers().at(key);
    return start ? markers.start : *markers.end;
}

// The byte ranges of all sections' data, found the plain way.
std::vector<std::pair<size_t, size_t>> sectionRanges(const std::string &image)
{
    std::vector<std::pair<size_t, size_t>> ranges;
    for (const auto &[key, markers] : orvik::sectionMarkers()) {
        const size_t start = image.find(markers.start);
        if (start == std::string::npos)
            continue;
        const size_t offset = start + markers.start.size();
        const size_t end = markers.end ? image.find(*markers.end) : start + 4096;
        if (end != std::string::npos && end >= offset)
            ranges.emplace_back(offset, end);
    }
    return ranges;
}

QString loadFailure(const std::string &path)
{
    return "errorMessageRequested(Failed loading a valid Kelmora Skorvane image from " + QString::fromStdString(path)
           + ")";
}

QStringList loaded(const std::string &path)
{
    return {"busyMessageRequested(Loading image...,loading)", "busyMessageDismissed(loading,true)",
            "successMessageRequested(Successfully loaded a Kelmora Skorvane image from " + QString::fromStdString(path)
                + ")"};
}

// A refused save names its reason on a second line.
QStringList saveFailed(const QString &reason)
{
    return {"infoMessageRequested(Saving image...)", "errorMessageRequested(Failed saving the image!\n" + reason + ")"};
}

class HostileImage : public ControllerWithImage
{
protected:
    std::string makeFile(const ImageContent &extra = {})
    {
        ImageContent content = extra;
        if (content.preferences.empty())
            content.preferences = preferencesXml("4.5", "<image><description>Lab 3</description></image>");
        return makeImage(dir.path(), content);
    }

    QStringList load(const std::string &path)
    {
        model.load(url(path));
        finishImageTask(model);
        return messages(log.take());
    }

    // Refused at load with the load-failure message; the file stays as it was.
    void expectRefused(const std::string &path)
    {
        const std::string before = testsupport::readFile(path);
        EXPECT_EQ(load(path), (QStringList{"busyMessageRequested(Loading image...,loading)",
                                           "busyMessageDismissed(loading,true)", loadFailure(path)}));
        EXPECT_FALSE(model.hasImage());
        EXPECT_EQ(testsupport::readFile(path), before);
    }

    // Loads, is edited and saved in place; it loads again, and no byte outside the
    // sections changed.
    void expectSavedWithinSections(const std::string &path)
    {
        const std::string before = testsupport::readFile(path);
        ASSERT_EQ(load(path), loaded(path)) << "loads";
        model.setDescription("edited");
        ASSERT_EQ(save(), savedAs(path));
        const std::string after = testsupport::readFile(path);
        const auto ranges = sectionRanges(before);
        for (size_t offset : differingOffsets(before, after)) {
            EXPECT_TRUE(std::any_of(ranges.begin(), ranges.end(),
                                    [&](const auto &r) { return offset >= r.first && offset < r.second; }))
                << "byte " << offset << " outside the sections";
        }
        EXPECT_EQ(load(path), loaded(path)) << "loads again";
        EXPECT_EQ(model.description(), "edited");
    }
};

// A signing key's start marker in the certificate's text made the key's section reach
// over the certificate's end marker; saving wiped everything in between.
TEST_F(HostileImage, KeyMarkerInsideTheCertificateIsRefused)
{
    expectRefused(makeFile({{}, "-----BEGIN CERTIFICATE-----\n" + marker(orvik::REPORT_SIGNING_KEY) + "\n", {}, {}}));
}

TEST_F(HostileImage, PreferencesMarkerInsideTheHybridListIsRefused)
{
    expectRefused(makeFile({{}, {}, {}, "ST1000\n" + marker(orvik::PREFERENCES, false) + "\n"}));
}

// A hybrid list's start marker in the filler of the flex container made the list's
// section begin inside the container and reach over its end marker.
TEST_F(HostileImage, HybridListMarkerInTheContainersFillerIsRefused)
{
    const std::string path = makeFile();
    std::string bytes = testsupport::readFile(path);
    const size_t containerEnd = bytes.find(marker(orvik::FLEXIBLE_CONTAINER, false));
    const std::string &hybridStart = marker(orvik::HYBRID_DATABASE);
    ASSERT_NE(containerEnd, std::string::npos);
    const size_t at = containerEnd - hybridStart.size() - 16;
    ASSERT_EQ(bytes.substr(at, hybridStart.size() + 16), std::string(hybridStart.size() + 16, ' ')) << "no filler";
    bytes.replace(at, hybridStart.size(), hybridStart);
    testsupport::writeFile(path, bytes);
    expectRefused(path);
}

// The declaration opens an otherwise well-formed document, which xmllint reads with its
// entities expanded: only the refusal of the declaration itself keeps it out.
TEST_F(HostileImage, DocumentTypeDeclarationIsRefused)
{
    const std::string entities = "<!DOCTYPE root [<!ENTITY a \"" + std::string(4000, 'a') + "\">]>\n";
    const std::string xml = entities + preferencesXml("4.5", "<image><description>&a;&a;&a;</description></image>");
    ASSERT_EQ(testsupport::runCommand("xmllint --noout - 2>&1", xml).exitCode, 0) << "not well-formed";
    expectRefused(makeFile({xml}));
}

// Without its end marker the legacy configuration cannot be read, and a rebuild of the
// GRUB configurations would lose their options: they stay as they are.
TEST_F(HostileImage, MissingIsolinuxEndMarkerLeavesTheBootSectionsAlone)
{
    const std::string path = makeFile();
    patchFile(path, "#ISOLINUX CONFIG FOOTER", "#ISOLINUX CONFIG FOOTEX");
    const std::string before = testsupport::readFile(path);
    expectSavedWithinSections(path);
    const std::string after = testsupport::readFile(path);
    for (int key : {orvik::UEFI, orvik::TORITO}) {
        const size_t at = before.find(marker(key));
        EXPECT_EQ(after.substr(at, 4096), before.substr(at, 4096)) << orvik::sectionKeyName(key);
    }
}

// Its boot menu is shown, but no edit may start a rebuild that would lose options.
TEST_F(HostileImage, BootMenuNotReadWholeIsNotEditable)
{
    const std::string path = makeFile();
    patchFile(path, "#ISOLINUX CONFIG FOOTER", "#ISOLINUX CONFIG FOOTEX");
    ASSERT_EQ(load(path), loaded(path));
    auto &boot = *model.bootingParams();
    EXPECT_FALSE(boot.editable());
    const uint memtest = boot.memtest();
    const QString commandLine = boot.customCommandLine();
    boot.setMemtest(memtest == 5 ? 6 : 5);
    boot.setCustomCommandLine(QStringLiteral("quiet"));
    boot.setSelectedModeId(0);
    EXPECT_EQ(boot.memtest(), memtest);
    EXPECT_EQ(boot.customCommandLine(), commandLine);

    const std::string whole = makeFile();
    ASSERT_EQ(load(whole), loaded(whole));
    EXPECT_TRUE(model.bootingParams()->editable());
}

// A section the image lacks, with nothing new for it, is no reason to fail a save.
TEST_F(HostileImage, MissingSectionsWithoutNewContentAreLeftAlone)
{
    const std::string path = makeFile();
    patchFile(path, "# HYBRID DRIVE LIST HEADER", "# HYBRID DRIVE LIST HEADEX");
    patchFile(path, marker(orvik::NETWORK_CERTIFICATE, false), std::string(64, 'x'));
    expectSavedWithinSections(path);
}

// Text the user gave that holds a marker would open a second section on the next load.
TEST_F(HostileImage, DataHoldingAMarkerFailTheSave)
{
    const std::string path = makeFile();
    ASSERT_EQ(load(path), loaded(path));
    const std::string before = testsupport::readFile(path);
    model.setDescription(QString::fromStdString(marker(orvik::HYBRID_DATABASE)));
    EXPECT_EQ(save(), saveFailed("A text holds a marker that the image reserves for its own use."));
    EXPECT_EQ(testsupport::readFile(path), before);
}

// The document grows with the user's text; once it outgrows its section the save says so.
TEST_F(HostileImage, TextTooLongForItsSectionFailsTheSave)
{
    const std::string path = makeFile();
    ASSERT_EQ(load(path), loaded(path));
    const std::string before = testsupport::readFile(path);
    model.setDescription(QString(70000, 'd'));
    EXPECT_EQ(save(), saveFailed("A text is too long for its place in the image."));
    EXPECT_EQ(testsupport::readFile(path), before);
}

// Every cause the user can act on has its own words; the rest only the first line.
TEST(SaveRefusalReasons, EachCauseHasItsOwnReason)
{
    using Cause = orvik::ImageException::Cause;
    using orvik::image_configuration::ImageTasks;
    EXPECT_EQ(ImageTasks::saveRefusalReason(Cause::Other), QString());
    EXPECT_EQ(ImageTasks::saveRefusalReason(Cause::NoSpace), "There is not enough free space on the disk.");
    const std::vector<Cause> causes{Cause::NoSpace,        Cause::FileTooLarge,  Cause::DataHoldMarker,
                                    Cause::DataTooLarge,   Cause::ChangedOnDisk, Cause::FileGone,
                                    Cause::NotReplaceable, Cause::LinkToNoFile};
    QStringList reasons;
    for (const Cause cause : causes)
        reasons.append(ImageTasks::saveRefusalReason(cause));
    reasons.removeDuplicates();
    EXPECT_EQ(reasons.size(), int(causes.size()));
    EXPECT_FALSE(reasons.contains(QString()));
}

// The image's bytes are the file's it was loaded from: once another program rewrote or cut
// short that file, a save would write whatever the file became around the sections. The
// rewrite comes within the file time's tick of the load: the save checks the bytes, not the time.
TEST_F(HostileImage, ImageChangedOnDiskAfterTheLoadIsNotSaved)
{
    const std::string path = makeFile();
    for (const bool cutShort : {false, true}) {
        ASSERT_EQ(load(path), loaded(path));
        std::string bytes = testsupport::readFile(path);
        if (cutShort)
            bytes.resize(bytes.size() / 2);
        else
            bytes.replace(100, 13, "other program");
        std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out
                                | (cutShort ? std::ios::trunc : std::ios::openmode()))
            .write(bytes.data(), std::streamsize(bytes.size()));
        model.setDescription("edited");
        EXPECT_EQ(save(), saveFailed("The image file was changed by another program after it was loaded.")) << cutShort;
        EXPECT_EQ(testsupport::readFile(path), bytes) << cutShort;
    }
}

// A save without edits still looks at the file: one gone, replaced or written since the load
// is refused with its reason, in place and as Save as to the loaded path; a bare touch is no
// change. The image is one the tool wrote, so that a save without edits writes nothing.
struct UneditedSave
{
    const char *name;
    void (*change)(const std::string &path);
    const char *reason; // empty where the save succeeds
};

void PrintTo(const UneditedSave &save, std::ostream *out)
{
    *out << save.name;
}

class SaveWithoutEdits : public HostileImage, public ::testing::WithParamInterface<UneditedSave>
{};

TEST_P(SaveWithoutEdits, SucceedsOnlyWhereThePathHoldsTheFileAsLoaded)
{
    const UneditedSave &c = GetParam();
    const std::string made = makeFile();
    const std::string path = dir.file("written.iso");
    ASSERT_EQ(load(made), loaded(made));
    ASSERT_EQ(saveAs(path), savedAs(path));
    ASSERT_EQ(load(path), loaded(path));
    c.change(path);
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    const std::string now = exists ? testsupport::readFile(path) : std::string();
    const auto entries = std::distance(std::filesystem::directory_iterator(dir.path()), {});
    for (const bool saveAsTheLoadedPath : {false, true}) {
        const QStringList shown = saveAsTheLoadedPath ? saveAs(path) : save();
        EXPECT_EQ(shown, *c.reason ? saveFailed(c.reason) : savedAs(path)) << saveAsTheLoadedPath;
        EXPECT_EQ(std::filesystem::exists(path, error), exists);
        EXPECT_TRUE(!exists || testsupport::readFile(path) == now) << "the file was written";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), entries);
    }
}

const char *const changedOnDiskReason = "The image file was changed by another program after it was loaded.";

INSTANTIATE_TEST_SUITE_P(
    HostileImage, SaveWithoutEdits,
    ::testing::Values(
        UneditedSave{"Deleted", [](const std::string &path) { ASSERT_EQ(::unlink(path.c_str()), 0); },
                     "The image file is no longer there: another program deleted or moved it after it was loaded."},
        UneditedSave{"AnotherImageMovedIntoItsPlace",
                     [](const std::string &path) {
                         testsupport::writeFile(path + ".other", testsupport::readFile(path));
                         ASSERT_EQ(::rename((path + ".other").c_str(), path.c_str()), 0);
                     },
                     changedOnDiskReason},
        UneditedSave{"WrittenOutsideTheSections",
                     [](const std::string &path) {
                         std::string bytes = testsupport::readFile(path);
                         testsupport::writeFile(path, bytes.replace(100, 13, "other program"));
                     },
                     changedOnDiskReason},
        UneditedSave{"SectionRewritten",
                     [](const std::string &path) { patchFile(path, "<description>Lab 3", "<description>Lab 4"); },
                     changedOnDiskReason},
        UneditedSave{"Touched",
                     [](const std::string &path) { ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), nullptr, 0), 0); },
                     ""}),
    [](const auto &info) { return std::string(info.param.name); });

// Save as onto a symbolic link that leads to no file says why it refuses.
TEST_F(HostileImage, SaveAsOntoALinkToNoFileSaysSo)
{
    const std::string path = makeFile();
    ASSERT_EQ(load(path), loaded(path));
    const std::string link = dir.file("link.iso");
    ASSERT_EQ(::symlink(dir.file("nowhere.iso").c_str(), link.c_str()), 0);
    EXPECT_EQ(saveAs(link), saveFailed("The chosen file is a symbolic link to a file that does not exist."));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere.iso")));
}

// Beyond the file-size limit the write fails; the process lives on to say so.
TEST_F(HostileImage, FileSizeLimitFailsTheSaveAndLeavesNothingBehind)
{
    const std::string path = makeFile();
    ASSERT_EQ(load(path), loaded(path));
    const std::string before = testsupport::readFile(path);
    const auto entriesBefore = std::distance(std::filesystem::directory_iterator(dir.path()), {});
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit limited = original;
    limited.rlim_cur = before.size() / 2;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    model.setDescription("edited");
    const QStringList shown = save();
    ::setrlimit(RLIMIT_FSIZE, &original);
    EXPECT_EQ(shown, saveFailed("The file is too large for this file system."));
    EXPECT_EQ(testsupport::readFile(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), entriesBefore);
}

TEST_F(HostileImage, TargetNameNearTheNameLimitSaves)
{
    const std::string path = makeFile();
    ASSERT_EQ(load(path), loaded(path));
    const std::string target = dir.file(std::string(246, 'n') + ".iso");
    EXPECT_EQ(saveAs(target), savedAs(target));
    EXPECT_EQ(load(target), loaded(target));
}

// A save without edits of an image the tool saved changes no byte.
TEST_F(HostileImage, SaveWithoutEditsChangesNoByte)
{
    const std::string path = makeFile({{}, std::nullopt, std::nullopt, std::nullopt});
    ASSERT_EQ(load(path), loaded(path));
    const std::string first = dir.file("first.iso");
    const std::string second = dir.file("second.iso");
    ASSERT_EQ(saveAs(first), savedAs(first));
    ASSERT_EQ(load(first), loaded(first));
    ASSERT_EQ(saveAs(second), savedAs(second));
    EXPECT_EQ(testsupport::readFile(second), testsupport::readFile(first));
}

// Only a top-level entry whose name starts with the prefix is the user certificate.
TEST(UserCertificateEntry, IsTheTopLevelEntryWithThePrefix)
{
    flexible_container::FlexContainer container;
    container.addFile("workflows/a_tls_key_cert_b.vexlor", {'w'});
    EXPECT_FALSE(orvik::image_configuration::findUserCertificate(container));
    orvik::image_configuration::storeUserCertificate(container, std::nullopt);
    EXPECT_TRUE(container.contains("workflows/a_tls_key_cert_b.vexlor"));

    container.addFile("tls_key_cert_user.p12", {'c'});
    const auto found = orvik::image_configuration::findUserCertificate(container);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->fileName, "user.p12");
    const int64_t time = container.entries()[1].mtime();
    orvik::image_configuration::storeUserCertificate(container, found);
    EXPECT_EQ(container.fileNames(),
              (std::vector<std::string>{"workflows/a_tls_key_cert_b.vexlor", "tls_key_cert_user.p12"}));
    EXPECT_EQ(container.entries()[1].mtime(), time);
}

} // namespace
