// The save road: the sections a save may change for each product version, the
// target's name, the messages, and images on disk left alone when a save fails.
#include "ControllerTestSupport.h"
#include "IImage.h"
#include "ImagePreferences.h"
#include "Model.h"
#include "SectionKey.h"
#include "SectionMarkers.h"
#include "SignalLog.h"

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace controllertest;
using orvik::image_configuration::Model;

namespace {

const std::string signingKeyMarker = "###LUNRXJGNFTNAJMIQYDCZNUKUYRZIWBXQIPQSSAFGDJSQUEBFTQLGYMKNGZ***";

// Builds on ControllerWithImage, which provides the model, log, dir, load, save and saveAs used
// below.
class ModelSave : public ControllerWithImage
{
protected:
    // Keeps the other items of extra, replaces its preferences with a document of the given
    // version and the description "Lab 3", builds the image in dir, loads it and returns its path.
    std::string makeLoadedImage(const std::string &version, const ImageContent &extra = {})
    {
        ImageContent content = extra;
        content.preferences = preferencesXml(version, "<image><description>Lab 3</description></image>");
        const std::string path = makeImage(dir.path(), content);
        load(path);
        return path;
    }
};

TEST_F(ModelSave, SaveAsAppendsTheImageSuffixUnlessPresentInAnyCase)
{
    makeLoadedImage("4.5");
    // The suffix check ignores case: "upper.ISO" is written as is, while "copy" becomes
    // "copy.iso".
    const struct
    {
        std::string chosen;
        std::string written;
    } cases[] = {{"copy", "copy.iso"}, {"upper.ISO", "upper.ISO"}, {"lower.iso", "lower.iso"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        // saveAs returns the messages shown, which must equal those of a successful save to the
        // expected name.
        EXPECT_EQ(saveAs(dir.file(c.chosen)), savedAs(dir.file(c.written)));
        EXPECT_TRUE(QFile::exists(QString::fromStdString(dir.file(c.written))));
    }
    // The upper-case suffix is not doubled.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.file("upper.ISO.iso"))));
}

// An image version and the section keys a save of it may change.
struct VersionGate
{
    std::string version;
    std::set<int> writtenSections;
};

class ModelSaveGates : public ModelSave, public ::testing::WithParamInterface<VersionGate>
{};

// Bytes the save may change lie inside the sections it writes for the image's
// version; the signing key and network certificate sections are written from
// 3.4.0 and 3.5.0 on, the flex container from 4.5.0 on.
TEST_P(ModelSaveGates, ChangesOnlyTheSectionsItsVersionKnows)
{
    using namespace orvik;
    // A zero byte ends each section's content; what stands behind it shows
    // whether the save rewrote the section.
    const std::string original =
        makeLoadedImage(GetParam().version, {{}, std::string("cert\0stale", 10), std::string("key\0stale", 9)});
    // The original stays on disk as loaded, and every change goes to the copy.
    const std::string copy = dir.file("copy.iso");
    ASSERT_EQ(saveAs(copy), savedAs(copy));

    const auto before = createImage(original, {});
    const auto after = createImage(copy, {});
    ASSERT_TRUE(before && after);
    const std::string originalBytes = testsupport::readFile(original);
    const std::string savedBytes = testsupport::readFile(copy);
    std::map<int, std::pair<std::size_t, std::size_t>> sectionBytes;
    // Each section's bytes run from just after its start marker for sectionSize bytes; for
    // example, a 64-byte marker found at byte 1000 of a 1024-byte section gives the range [1064,
    // 2088).
    for (const int key : before->availableSections()) {
        const std::size_t start =
            originalBytes.find(sectionMarkers().at(key).start) + sectionMarkers().at(key).start.size();
        sectionBytes[key] = {start, start + before->sectionSize(key)};
    }
    std::set<int> changed;
    // Every differing byte must fall inside some section's range; the loop after this one fails
    // for any changed section not listed for the version.
    for (const std::size_t offset : differingOffsets(originalBytes, savedBytes)) {
        bool inside = false;
        for (const auto &[key, range] : sectionBytes) {
            if (offset >= range.first && offset < range.second) {
                changed.insert(key);
                inside = true;
            }
        }
        ASSERT_TRUE(inside) << "byte " << offset << " lies outside every section";
    }
    for (const int key : changed)
        EXPECT_TRUE(GetParam().writtenSections.count(key)) << sectionKeyName(key) << " changed";

    // Returns a section's whole content as a string, zero bytes included.
    const auto section = [&](const std::shared_ptr<IImage> &image, int key) {
        const auto data = image->sectionData(key);
        return std::string(data.begin(), data.end());
    };
    // The expected bytes depend on whether this version's save writes each section.
    const bool keyWritten = GetParam().writtenSections.count(REPORT_SIGNING_KEY) > 0;
    const bool certificateWritten = GetParam().writtenSections.count(NETWORK_CERTIFICATE) > 0;
    // No custom signature, so a written key section is cleared.
    EXPECT_EQ(section(after, REPORT_SIGNING_KEY).substr(0, 9),
              keyWritten ? std::string(9, '\0') : std::string("key\0stale", 9));
    // A written certificate section keeps "cert" up to its zero byte, with zeros behind it; an
    // unwritten one keeps the stale bytes as built.
    EXPECT_EQ(section(after, NETWORK_CERTIFICATE).substr(0, 10),
              certificateWritten ? std::string("cert\0\0\0\0\0\0", 10) : std::string("cert\0stale", 10));
}

// Sections that any version's save may change, the 3.3 case included.
const std::set<int> alwaysWritten{orvik::PREFERENCES, orvik::BOOTING_PARAMETERS, orvik::UEFI, orvik::TORITO,
                                  orvik::HYBRID_DATABASE};

// Takes keys by value, so alwaysWritten itself is never changed.
std::set<int> with(std::set<int> keys, std::initializer_list<int> more)
{
    keys.insert(more);
    return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ModelSaveGates,
    ::testing::Values(VersionGate{"3.3", alwaysWritten},
                      VersionGate{"3.4", with(alwaysWritten, {orvik::REPORT_SIGNING_KEY})},
                      VersionGate{"3.5", with(alwaysWritten, {orvik::REPORT_SIGNING_KEY, orvik::NETWORK_CERTIFICATE})},
                      VersionGate{"4.4", with(alwaysWritten, {orvik::REPORT_SIGNING_KEY, orvik::NETWORK_CERTIFICATE})},
                      VersionGate{"4.5", with(alwaysWritten, {orvik::REPORT_SIGNING_KEY, orvik::NETWORK_CERTIFICATE,
                                                              orvik::FLEXIBLE_CONTAINER})}),
    [](const auto &info) {
        // gtest names allow only letters, digits and underscores, so "4.5" becomes Version4_5.
        std::string name = "Version" + info.param.version;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

// Secrets are sealed on the first save only, so a second save of the reloaded
// image writes the same document.
TEST_F(ModelSave, ReloadedImageWritesTheSameDocument)
{
    makeLoadedImage("4.5");
    model.setDescription("Lab 4");
    const std::string first = dir.file("first.iso");
    const std::string second = dir.file("second.iso");
    // First save, reload the result, then save again without edits; both preferences sections must
    // match byte for byte.
    ASSERT_EQ(saveAs(first), savedAs(first));
    model.load(url(first));
    finishImageTask(model);
    // Drops the reload's signals so they do not show in the second saveAs result.
    log.take();
    EXPECT_EQ(model.description(), "Lab 4");
    ASSERT_EQ(saveAs(second), savedAs(second));

    const auto preferences = [](const std::string &path) {
        return orvik::createImage(path, {})->sectionData(orvik::PREFERENCES);
    };
    EXPECT_EQ(preferences(first), preferences(second));
}

TEST_F(ModelSave, SaveAfterSaveAsWritesTheNewFile)
{
    const std::string original = makeLoadedImage("4.5");
    const std::string originalBytes = testsupport::readFile(original);
    const std::string copy = dir.file("copy.iso");
    ASSERT_EQ(saveAs(copy), savedAs(copy));

    model.setDescription("changed");
    // After saveAs, a plain save writes to the copy, and the original's bytes stay as they were.
    EXPECT_EQ(save(), savedAs(copy));
    EXPECT_EQ(testsupport::readFile(original), originalBytes);
    EXPECT_NE(testsupport::readFile(copy).find("changed"), std::string::npos);
}

TEST_F(ModelSave, UnwritableTargetIsRefusedBeforeTheTaskStarts)
{
    makeLoadedImage("4.5");
    const std::string target = dir.file("missing-folder/copy.iso");
    // The only message is the error, with no busy note, and no file is created.
    const QStringList shown = saveAs(target);
    EXPECT_EQ(shown, QStringList{"errorMessageRequested(Failed to save Kelmora Skorvane image to "
                                 + QString::fromStdString(target) + " (insufficient file permissions))"});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
}

TEST_F(ModelSave, HybridListIsSavedBetweenLineFeeds)
{
    // The fourth content item is the hybrid list, given with a CR LF, surrounding spaces and a
    // trailing blank.
    makeLoadedImage("4.5", {{}, std::nullopt, std::nullopt, "\r\n  ST1000LM014\nST500LM000 \n"});
    const std::string copy = dir.file("copy.iso");
    ASSERT_EQ(saveAs(copy), savedAs(copy));
    const auto list = orvik::createImage(copy, {})->sectionData(orvik::HYBRID_DATABASE);
    // Entries are trimmed, blank lines are dropped, and the list is framed by line feeds: 1 + 11 +
    // 1 + 10 + 1 line-feed and name bytes plus the closing zero make 25.
    EXPECT_EQ(std::string(list.begin(), list.begin() + 25), std::string("\nST1000LM014\nST500LM000\n\0", 25));
}

// A list that fills its section has no room for the two line feeds; the image's
// own list must still survive a save.
TEST_F(ModelSave, HybridListFillingItsSectionIsSavedAsItCame)
{
    // 1024 bytes of 'D' fill the section, so no line feed fits, and the saved bytes must equal it
    // exactly.
    const std::string full(1024, 'D');
    makeLoadedImage("4.5", {{}, std::nullopt, std::nullopt, full});
    const std::string copy = dir.file("copy.iso");
    ASSERT_EQ(saveAs(copy), savedAs(copy));
    const auto list = orvik::createImage(copy, {})->sectionData(orvik::HYBRID_DATABASE);
    EXPECT_EQ(std::string(list.begin(), list.end()), full);
}

// Only a container read whole may be written back: the save must not replace a
// damaged one with an empty container.
TEST_F(ModelSave, UnreadableContainerSectionIsLeftAsItWas)
{
    const std::string original = makeLoadedImage("4.5");
    // The image is damaged after the first load, then loaded again, so the model holds a container
    // it could not read.
    patchFile(original, "\n\x1f\x8b\x08", "\n\x1f\x8b\x09");
    model.load(url(original));
    finishImageTask(model);
    log.take();

    const std::string copy = dir.file("copy.iso");
    ASSERT_EQ(saveAs(copy), savedAs(copy));
    const auto container = [](const std::string &path) {
        return orvik::createImage(path, {})->sectionData(orvik::FLEXIBLE_CONTAINER);
    };
    // The copy's container section must keep the original's damaged bytes.
    EXPECT_EQ(container(copy), container(original));
}

// The report, customer, asset-report and spin-down models are bound on load;
// binding and refreshing them must leave every value as the image had it, an
// offset of no listed time zone included.
TEST_F(ModelSave, ReportAndCustomerSectionsSurviveASaveWithoutEdits)
{
    const std::string sections =
        "<customer_data><business_location>Oslo</business_location><customer_license>ACME Lab</customer_license>"
        "<erasure_person>Kari</erasure_person><erasure_provider>Wipe AS</erasure_provider>"
        "<business_name>Shop</business_name></customer_data>"
        "<bootable_report><enabled>true</enabled></bootable_report>"
        "<spin_down_idle_disk><enabled>true</enabled></spin_down_idle_disk>"
        "<report><per_drive>true</per_drive><auto_backup>true</auto_backup>"
        "<extensions type=\"array\" key=\"extension\"><extension>pdf</extension><extension "
        "selected=\"true\">xml</extension></extensions>"
        "<utc_offset>3601</utc_offset><network_info>true</network_info>"
        "<custom_signature><enabled>true</enabled><label>Lab key</label></custom_signature>"
        "<drive_life_estimation>true</drive_life_estimation></report>";
    // The third item is the stored key, so the enabled custom signature has a key and stays on.
    const std::string original =
        makeImage(dir.path(), {preferencesXml("4.6", sections), std::nullopt, std::string("stored key")});
    model.load(url(original));
    finishImageTask(model);
    ASSERT_TRUE(model.hasImage());
    // The offset 3601 matches no listed zone, so no zone is selected, yet the offset must still be
    // saved as is.
    EXPECT_EQ(model.timezones()->selectedId(), -1);
    log.take();
    const std::string copy = dir.file("copy.iso");
    ASSERT_EQ(saveAs(copy), savedAs(copy));

    const auto document = [](const std::string &path) {
        // Both sides go through the same parse and toXml, so they are compared as documents rather
        // than as raw section bytes.
        orvik::ImagePreferences preferences(orvik::createImage(path, {})->sectionData(orvik::PREFERENCES), true, false);
        const auto xml = preferences.toXml(Model::toolVersionText());
        return std::string(xml.begin(), xml.end());
    };
    const auto saved = document(copy);
    EXPECT_EQ(saved, document(original));
    for (const char *kept :
         {"<utc_offset>3601</utc_offset>", "<label>Lab key</label>", "<customer_license>ACME Lab</customer_license>"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept;
}

// A section that is off keeps its tests: a report per drive switches the
// hardware tests off, and without one the Chromebook tests are off, so every
// such document is refreshed with its section off after a load.
struct SectionOffDocument
{
    const char *name;
    std::string configuration;
    std::vector<std::string> savedTests;
};

class ModelSaveSectionOff : public ModelSave, public ::testing::WithParamInterface<SectionOffDocument>
{};

TEST_P(ModelSaveSectionOff, SavedWithoutEditsKeepsEveryTestFlag)
{
    // A 4.10 document with manual selected and a section switched off.
    const std::string original = makeImage(dir.path(), {preferencesXml("4.10", GetParam().configuration)});
    model.load(url(original));
    finishImageTask(model);
    ASSERT_TRUE(model.hasImage());
    log.take();
    const std::string copy = dir.file("copy.iso");
    ASSERT_EQ(saveAs(copy), savedAs(copy));

    const auto bytes = orvik::createImage(copy, {})->sectionData(orvik::PREFERENCES);
    const std::string saved(bytes.begin(), bytes.end());
    for (const std::string &test : GetParam().savedTests)
        EXPECT_NE(saved.find(test), std::string::npos) << test;
}

// The manual process is selected, which lets the hardware tests apply.
const std::string manualProcess = "<processes type=\"array\" key=\"process\"><process>workflow</process>"
                                  "<process>auto</process><process>semi</process>"
                                  "<process selected=\"true\">manual</process></processes>";
// Hardware tests switched off as a whole, with four tests that mix enabled, mandatory and auto
// flags; each must come back as written.
const std::string mixedTestFlags = "<hardware_tests enabled=\"false\">"
                                   "<test enabled=\"true\" mandatory=\"true\" auto=\"false\">cpu</test>"
                                   "<test enabled=\"true\" mandatory=\"false\" auto=\"false\">webcam</test>"
                                   "<test enabled=\"false\" mandatory=\"false\" auto=\"false\">display</test>"
                                   "<test enabled=\"true\" mandatory=\"false\" auto=\"true\">pointing_devices</test>"
                                   "</hardware_tests>";

// PerDriveReport keeps all three flags of each test, while Chromebook writes only "enabled".
INSTANTIATE_TEST_SUITE_P(
    Sections, ModelSaveSectionOff,
    ::testing::Values(
        SectionOffDocument{"PerDriveReport",
                           manualProcess
                               + "<raid><enable_passthrough>true</enable_passthrough></raid>"
                                 "<report><per_drive>true</per_drive></report>"
                               + mixedTestFlags,
                           {"<test enabled=\"true\" mandatory=\"true\" auto=\"false\">cpu</test>",
                            "<test enabled=\"true\" mandatory=\"false\" auto=\"false\">webcam</test>",
                            "<test enabled=\"false\" mandatory=\"false\" auto=\"false\">display</test>",
                            "<test enabled=\"true\" mandatory=\"false\" auto=\"true\">pointing_devices</test>"}},
        // The Chromebook tests are written with their "enabled" flag alone.
        SectionOffDocument{"Chromebook",
                           manualProcess + "<external_device_service>" + mixedTestFlags + "</external_device_service>",
                           {"<test enabled=\"true\">cpu</test>", "<test enabled=\"true\">webcam</test>",
                            "<test enabled=\"false\">display</test>",
                            "<test enabled=\"true\">pointing_devices</test>"}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
