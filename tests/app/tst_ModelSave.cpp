// The save road: the sections a save may change for each product version, the
// target's name, the messages, and images on disk left alone when a save fails.
#include "ControllerTestSupport.h"
#include "IImage.h"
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

// Fixture with a fresh Model and a SignalLog on it; the save helpers wait for the image task to
// finish and return only the message signals, passed through messages().
class ModelSave : public ::testing::Test
{
protected:
    // The given preferences replace those in `extra`, so callers pass only the other sections;
    // loading runs as a task, which is finished before the model is checked.
    std::string makeLoadedImage(const std::string &version, const ImageContent &extra = {})
    {
        ImageContent content = extra;
        content.preferences = preferencesXml(version, "<image><description>Lab 3</description></image>");
        const std::string path = makeImage(dir.path(), content);
        model.load(url(path));
        finishImageTask(model);
        EXPECT_TRUE(model.hasImage());
        // Draining the log here keeps the load's signals out of the next save's expected messages.
        log.take();
        return path;
    }

    static QUrl url(const std::string &path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }

    QStringList saveAs(const std::string &path)
    {
        model.saveAs(url(path));
        finishImageTask(model);
        return messages(log.take());
    }

    QStringList save()
    {
        model.save();
        finishImageTask(model);
        return messages(log.take());
    }

    // A successful save shows exactly these two messages, in this order, naming the path actually
    // written.
    static QStringList savedAs(const std::string &path)
    {
        return {"infoMessageRequested(Saving image...)",
                "successMessageRequested(The image has been successfully saved as " + QString::fromStdString(path) + ")"};
    }

    testsupport::TempDir dir;
    Model model;
    SignalLog log{&model};
};

// "copy" gains ".iso", while ".ISO" in upper case is accepted as it is, so no "upper.ISO.iso"
// appears.
TEST_F(ModelSave, SaveAsAppendsTheImageSuffixUnlessPresentInAnyCase)
{
    makeLoadedImage("4.5");
    const struct
    {
        std::string chosen;
        std::string written;
    } cases[] = {{"copy", "copy.iso"}, {"upper.ISO", "upper.ISO"}, {"lower.iso", "lower.iso"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(saveAs(dir.file(c.chosen)), savedAs(dir.file(c.written)));
        EXPECT_TRUE(QFile::exists(QString::fromStdString(dir.file(c.written))));
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.file("upper.ISO.iso"))));
}

// One row: the image's version and the section keys a save of that version may change.
struct VersionGate
{
    std::string version;
    std::set<int> writtenSections;
};

class ModelSaveGates : public ModelSave, public ::testing::WithParamInterface<VersionGate>
{
};

// Bytes the save may change lie inside the sections it writes for the image's
// version; the signing key and network certificate sections are written from
// 3.4.0 and 3.5.0 on, the flex container from 4.5.0 on.
TEST_P(ModelSaveGates, ChangesOnlyTheSectionsItsVersionKnows)
{
    using namespace orvik;
    // A zero byte ends each section's content; what stands behind it shows
    // whether the save rewrote the section.
    const std::string original = makeLoadedImage(
        GetParam().version, {{}, std::string("cert\0stale", 10), std::string("key\0stale", 9)});
    const std::string copy = dir.file("copy.iso");
    ASSERT_EQ(saveAs(copy), savedAs(copy));

    const auto before = createImage(original, {});
    const auto after = createImage(copy, {});
    ASSERT_TRUE(before && after);
    const std::string originalBytes = testsupport::readFile(original);
    const std::string savedBytes = testsupport::readFile(copy);
    // Each section's content range in the original file: it starts right after the section's start
    // marker, found by text search, and runs for sectionSize bytes.
    std::map<int, std::pair<std::size_t, std::size_t>> sectionBytes;
    for (const int key : before->availableSections()) {
        const std::size_t start = originalBytes.find(sectionMarkers().at(key).start) + sectionMarkers().at(key).start.size();
        sectionBytes[key] = {start, start + before->sectionSize(key)};
    }
    std::set<int> changed;
    // Every differing byte must lie inside some section, and that section is recorded as changed;
    // a byte outside all ranges stops the test.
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
    // Changed sections must come from the version's written set; a written section that happens to
    // come out unchanged is not flagged.
    for (const int key : changed)
        EXPECT_TRUE(GetParam().writtenSections.count(key)) << sectionKeyName(key) << " changed";

    const auto section = [&](const std::shared_ptr<IImage> &image, int key) {
        const auto data = image->sectionData(key);
        return std::string(data.begin(), data.end());
    };
    const bool keyWritten = GetParam().writtenSections.count(REPORT_SIGNING_KEY) > 0;
    const bool certificateWritten = GetParam().writtenSections.count(NETWORK_CERTIFICATE) > 0;
    // No custom signature, so a written key section is cleared.
    EXPECT_EQ(section(after, REPORT_SIGNING_KEY).substr(0, 9), keyWritten ? std::string(9, '\0') : std::string("key\0stale", 9));
    // A rewritten certificate section holds "cert" followed by zeros; a section left alone still
    // has "stale" after its zero byte.
    EXPECT_EQ(section(after, NETWORK_CERTIFICATE).substr(0, 10),
              certificateWritten ? std::string("cert\0\0\0\0\0\0", 10) : std::string("cert\0stale", 10));
}

// Sections written for every version in the table.
const std::set<int> alwaysWritten{orvik::PREFERENCES, orvik::BOOTING_PARAMETERS, orvik::UEFI, orvik::TORITO,
                                  orvik::HYBRID_DATABASE};

// Takes the set by value, so adding to it leaves alwaysWritten unchanged.
std::set<int> with(std::set<int> keys, std::initializer_list<int> more)
{
    keys.insert(more);
    return keys;
}

// 3.3 writes only the base sections; 3.4 adds the signing key; 3.5 and 4.4 also add the
// certificate; 4.5 also adds the flexible container.
INSTANTIATE_TEST_SUITE_P(
    Versions, ModelSaveGates,
    ::testing::Values(VersionGate{"3.3", alwaysWritten}, VersionGate{"3.4", with(alwaysWritten, {orvik::REPORT_SIGNING_KEY})},
                      VersionGate{"3.5", with(alwaysWritten, {orvik::REPORT_SIGNING_KEY, orvik::NETWORK_CERTIFICATE})},
                      VersionGate{"4.4", with(alwaysWritten, {orvik::REPORT_SIGNING_KEY, orvik::NETWORK_CERTIFICATE})},
                      VersionGate{"4.5", with(alwaysWritten, {orvik::REPORT_SIGNING_KEY, orvik::NETWORK_CERTIFICATE,
                                                              orvik::FLEXIBLE_CONTAINER})}),
    [](const auto &info) {
        // gtest parameter names allow only letters, digits and underscores, so "4.5" becomes
        // "Version4_5".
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
    ASSERT_EQ(saveAs(first), savedAs(first));
    // The first saved file is reloaded and its load signals are dropped, so the second save starts
    // from what the first one wrote.
    model.load(url(first));
    finishImageTask(model);
    log.take();
    EXPECT_EQ(model.description(), "Lab 4");
    ASSERT_EQ(saveAs(second), savedAs(second));

    // Compares the raw preferences section bytes of both files.
    const auto preferences = [](const std::string &path) { return orvik::createImage(path, {})->sectionData(orvik::PREFERENCES); };
    EXPECT_EQ(preferences(first), preferences(second));
}

// After saveAs, the model's target is the copy: a plain save writes there and leaves the
// original's bytes untouched.
TEST_F(ModelSave, SaveAfterSaveAsWritesTheNewFile)
{
    const std::string original = makeLoadedImage("4.5");
    const std::string originalBytes = testsupport::readFile(original);
    const std::string copy = dir.file("copy.iso");
    ASSERT_EQ(saveAs(copy), savedAs(copy));

    model.setDescription("changed");
    EXPECT_EQ(save(), savedAs(copy));
    EXPECT_EQ(testsupport::readFile(original), originalBytes);
    EXPECT_NE(testsupport::readFile(copy).find("changed"), std::string::npos);
}

TEST_F(ModelSave, UnwritableTargetIsRefusedBeforeTheTaskStarts)
{
    makeLoadedImage("4.5");
    const std::string target = dir.file("missing-folder/copy.iso");
    // Only the error message appears, with no "Saving image..." before it, which shows the save
    // was refused before its task began.
    const QStringList shown = saveAs(target);
    EXPECT_EQ(shown, QStringList{"errorMessageRequested(Failed to save Kelmora Skorvane image to "
                                 + QString::fromStdString(target) + " (insufficient file permissions))"});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
}

TEST_F(ModelSave, HybridListIsSavedBetweenLineFeeds)
{
    // The list carries CRLF, leading and trailing spaces; the saved section reads "\n",
    // "ST1000LM014", "\n", "ST500LM000", "\n" and then a zero byte, 1 + 11 + 1 + 10 + 1 + 1 = 25
    // bytes.
    makeLoadedImage("4.5", {{}, std::nullopt, std::nullopt, "\r\n  ST1000LM014\nST500LM000 \n"});
    const std::string copy = dir.file("copy.iso");
    ASSERT_EQ(saveAs(copy), savedAs(copy));
    const auto list = orvik::createImage(copy, {})->sectionData(orvik::HYBRID_DATABASE);
    EXPECT_EQ(std::string(list.begin(), list.begin() + 25), std::string("\nST1000LM014\nST500LM000\n\0", 25));
}

// A list that fills its section has no room for the two line feeds; the image's
// own list must still survive a save.
TEST_F(ModelSave, HybridListFillingItsSectionIsSavedAsItCame)
{
    // 1024 bytes fill the section, so the whole section read back must equal them byte for byte.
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
    // Changes one byte of the container's header from 08 to 09, so the reload below cannot read
    // the container whole.
    patchFile(original, "\n\x1f\x8b\x08", "\n\x1f\x8b\x09");
    model.load(url(original));
    finishImageTask(model);
    log.take();

    const std::string copy = dir.file("copy.iso");
    ASSERT_EQ(saveAs(copy), savedAs(copy));
    const auto container = [](const std::string &path) {
        return orvik::createImage(path, {})->sectionData(orvik::FLEXIBLE_CONTAINER);
    };
    // The copy's container section must match the damaged original exactly, not an empty
    // container.
    EXPECT_EQ(container(copy), container(original));
}

} // namespace
