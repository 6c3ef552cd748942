// Workflow files and their entries in the flex container, on images made by
// xorriso, with the saved payload read back by GNU tar.
#include "ControllerTestSupport.h"
#include "IImage.h"
#include "Model.h"
#include "SectionKey.h"
#include "SignalLog.h"
#include "WorkflowModel.h"

#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include <sstream>

using namespace controllertest;
using orvik::image_configuration::Model;
using Log = QStringList;

namespace {

const std::string wipeBytes = "{\"name\": \"wipe\"}\n";
// The scripts' container block of 8192 bytes reads back from the image without
// its final line feed; their two files take 34 bytes of it.
constexpr std::size_t containerSize = 8191;
constexpr std::size_t freeRoom = containerSize - 34;

QUrl url(const std::string &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path));
}

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

QString error(const QString &text)
{
    return "errorMessageRequested(" + text + ")";
}

QString importedFrom(const std::string &path)
{
    return "successMessageRequested(Successfully imported a workflow file from " + q(path) + ")";
}

// The two refusals, each naming the file and the reason.
QString invalidFile(const std::string &path, const QString &reason)
{
    return error("Invalid workflow file " + q(path) + " (" + reason + ")");
}

QString importFailure(const std::string &path, const QString &reason)
{
    return error("Failed to import a workflow file from " + q(path) + " (" + reason + ")");
}

const QString noJson = QStringLiteral("it is no JSON document");
const QString noName = QStringLiteral("it names no workflow");
const QString unkeptName = QStringLiteral("the image cannot keep a workflow of that name");
const QString tooLarge = QStringLiteral("it is larger than the image can hold");
const QString unreadable = QStringLiteral("the file cannot be read");
const QString notRegular = QStringLiteral("it is not a regular file");

// A JSON workflow of exactly `size` bytes.
std::string workflowOfSize(const std::string &name, std::size_t size)
{
    std::string json = "{\"name\": \"" + name + "\", \"pad\": \"\"}";
    json.insert(json.size() - 2, size - json.size(), ' ');
    return json;
}

// A JSON workflow of exactly `size` bytes whose padding packs to no less than
// three quarters: the container's limit is what it holds packed, not the
// unpacked size.
std::string incompressibleWorkflow(const std::string &name, std::size_t size)
{
    std::string json = "{\"name\": \"" + name + "\", \"pad\": \"\"}";
    std::string padding;
    std::uint32_t state = 2463534242u;
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    while (padding.size() < size - json.size()) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        padding += digits[state % 62];
    }
    json.insert(json.size() - 2, padding);
    return json;
}

class Workflows : public ::testing::Test
{
protected:
    void loadImage(const std::string &version = "4.5", const std::string &configuration = {},
                   std::optional<std::string> flexDir = std::nullopt)
    {
        const std::string folder = dir.file("image" + std::to_string(++m_files));
        testsupport::runCommand("mkdir -p " + testsupport::shellQuote(folder));
        ImageContent content(preferencesXml(version, configuration));
        content.flexDir = std::move(flexDir);
        model.load(url(makeImage(folder, content)));
        finishImageTask(model);
        ASSERT_TRUE(model.hasImage());
        log.take();
    }

    std::string file(const std::string &bytes, const std::string &name = {})
    {
        const std::string path = dir.file(name.empty() ? "workflow" + std::to_string(++m_files) + ".json" : name);
        testsupport::writeFile(path, bytes);
        return path;
    }

    QStringList workflowList() { return model.workflow()->workflowList(); }

    // The file is read on the pool; the window waits meanwhile. What the
    // user is told and asked, once the read has ended.
    Log importWorkflow(const std::string &path)
    {
        model.importWorkflow(url(path));
        return outcome();
    }

    Log saveWorkflow(const std::string &path, const QString &name)
    {
        model.saveWorkflow(q(path), name);
        return outcome();
    }

    Log outcome()
    {
        finishImageTask(model);
        EXPECT_FALSE(model.hasPendingImage());
        return log.take().filter(QRegularExpression("^(?!pendingImageChanged)"));
    }

    std::string saveCopy()
    {
        const std::string copy = dir.file("copy" + std::to_string(++m_files) + ".iso");
        model.saveAs(url(copy));
        finishImageTask(model);
        EXPECT_EQ(messages(log.take()).last(),
                  "successMessageRequested(The image has been successfully saved as " + q(copy) + ")");
        return copy;
    }

    // The saved container's payload as a file GNU tar reads.
    std::string savedPayload()
    {
        const auto block = orvik::createImage(saveCopy(), {})->sectionData(orvik::FLEXIBLE_CONTAINER);
        const std::string bytes(block.begin(), block.end());
        const std::size_t sizeLine = bytes.find('\n') + 1;
        const std::size_t size = std::stoul(bytes.substr(sizeLine, bytes.find('\n', sizeLine) - sizeLine));
        return file(bytes.substr(256, size), "payload" + std::to_string(++m_files) + ".tgz");
    }

    static std::string tar(const std::string &arguments)
    {
        const auto result = testsupport::runCommand("tar " + arguments);
        EXPECT_EQ(result.exitCode, 0) << arguments;
        return result.output;
    }

    // Whether a `tar -tv` listing has a line for `name` with that mode and size.
    static bool listsFile(const std::string &listing, const std::string &mode, std::size_t size,
                          const std::string &name)
    {
        std::istringstream lines(listing);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string lineMode, owner, lineSize, date, time, lineName;
            fields >> lineMode >> owner >> lineSize >> date >> time >> lineName;
            if (lineName == name)
                return lineMode == mode && lineSize == std::to_string(size);
        }
        return false;
    }

    // Names, modes and sizes of the saved entries (the times stay as loaded
    // or imported, so two listings of one container agree).
    std::string savedListing() { return tar("-tzvf " + testsupport::shellQuote(savedPayload())); }

    testsupport::TempDir dir;
    Model model;
    SignalLog log{&model};

private:
    int m_files = 0;
};

TEST_F(Workflows, ListsEntriesWithThePrefixAtTheStartAndTheExtensionAtTheEnd)
{
    const std::string flex = dir.file("flex");
    testsupport::runCommand("mkdir -p " + flex + "/workflows " + flex + "/old/workflows");
    testsupport::runCommand("mkdir -p " + flex + "/xworkflows");
    for (const char *name : {"workflows/x.vexlor", "workflows/readme.txt", "workflows/a.vexlor.bak",
                             "old/workflows/b.vexlor", "workflows/.vexlor", "xworkflows/c.vexlor"})
        testsupport::writeFile(flex + "/" + name, "{\"name\": \"n\"}");
    loadImage("4.5", {}, flex);
    EXPECT_EQ(workflowList(), QStringList{"x"});
}

TEST_F(Workflows, ImageBelowTheContainerVersionListsNoneAndTakesNone)
{
    loadImage("4.4");
    EXPECT_EQ(workflowList(), QStringList{});
    const std::string erase = file("{\"name\": \"erase\"}");
    EXPECT_EQ(importWorkflow(erase), Log{importFailure(erase, "the image keeps no workflows")});
    EXPECT_EQ(workflowList(), QStringList{});
}

TEST_F(Workflows, SavedPayloadHoldsEachImportedWorkflowForGnuTar)
{
    loadImage();
    EXPECT_EQ(workflowList(), QStringList{"wipe"});
    const std::string erase = file("{\"name\": \"erase\", \"steps\": [1, 2]}");
    EXPECT_EQ(importWorkflow(erase), Log{importedFrom(erase)});
    EXPECT_EQ(workflowList(), (QStringList{"wipe", "erase"}));

    const std::string payload = savedPayload();
    const std::string listing = tar("-tzvf " + payload);
    EXPECT_TRUE(listsFile(listing, "-rw-rw-r--", 34, "workflows/erase.vexlor")) << listing;
    EXPECT_EQ(tar("-xzOf " + payload + " workflows/erase.vexlor"), "{\"name\": \"erase\", \"steps\": [1, 2]}");
    EXPECT_EQ(tar("-xzOf " + payload + " workflows/wipe.vexlor"), wipeBytes);
}

// The bytes stored are those whose name the import read: the file is not
// read again when the user agrees, whatever became of it meanwhile.
TEST_F(Workflows, ListedNameIsStoredOnlyAfterReplace)
{
    loadImage();
    const std::string newer = file("{\"name\": \"wipe\", \"passes\": 3}");
    EXPECT_EQ(importWorkflow(newer), Log{"duplicateWorkflowPopupRequested(" + q(newer) + ",wipe)"});
    std::string payload = savedPayload();
    EXPECT_EQ(tar("-xzOf " + payload + " workflows/wipe.vexlor"), wipeBytes);

    testsupport::writeFile(newer, "{\"name\": \"other\"}");
    EXPECT_EQ(saveWorkflow(newer, "wipe"), Log{importedFrom(newer)});
    EXPECT_EQ(workflowList(), QStringList{"wipe"});
    payload = savedPayload();
    EXPECT_EQ(tar("-xzOf " + payload + " workflows/wipe.vexlor"), "{\"name\": \"wipe\", \"passes\": 3}");
    EXPECT_TRUE(listsFile(tar("-tzvf " + payload), "-rw-rw-r--", 29, "workflows/wipe.vexlor"));
}

struct RefusedImport
{
    const char *tag;
    // The file's bytes; none for a path that names no file.
    std::optional<std::string> bytes;
    // The refusal, given the file's path.
    QString (*message)(const std::string &path, const QString &reason);
    QString reason;
};

class WorkflowRefusals : public Workflows, public ::testing::WithParamInterface<RefusedImport>
{};

// The entry name becomes a path that the booted product unpacks, and the
// container's room is fixed: a refused file changes nothing, the user reads
// which file was refused and why, and the next save still succeeds.
TEST_P(WorkflowRefusals, ReportOneErrorAndLeaveTheContainerUnchanged)
{
    loadImage();
    const std::string before = savedListing();
    const std::string path = GetParam().bytes ? file(*GetParam().bytes) : dir.file("missing.vexlor");
    EXPECT_EQ(importWorkflow(path), Log{GetParam().message(path, GetParam().reason)});
    EXPECT_EQ(workflowList(), QStringList{"wipe"});
    EXPECT_EQ(savedListing(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkflowRefusals,
    ::testing::Values(
        RefusedImport{"NoJson", "name: x", invalidFile, noJson},
        RefusedImport{"NoNameMember", "{\"title\": \"x\"}", invalidFile, noName},
        RefusedImport{"NameNoText", "{\"name\": 5}", invalidFile, noName},
        RefusedImport{"EmptyName", "{\"name\": \"\"}", invalidFile, noName},
        RefusedImport{"Array", "[\"name\"]", invalidFile, noName}, RefusedImport{"EmptyFile", "", invalidFile, noJson},
        RefusedImport{"MissingFile", std::nullopt, importFailure, unreadable},
        RefusedImport{"ParentFolders", "{\"name\": \"../../x\"}", invalidFile, unkeptName},
        RefusedImport{"Slash", "{\"name\": \"a/b\"}", invalidFile, unkeptName},
        RefusedImport{"Backslash", "{\"name\": \"a\\\\b\"}", invalidFile, unkeptName},
        RefusedImport{"DotDot", "{\"name\": \"..\"}", invalidFile, unkeptName},
        RefusedImport{"Tab", "{\"name\": \"a\\tb\"}", invalidFile, unkeptName},
        RefusedImport{"Delete", "{\"name\": \"a\\u007fb\"}", invalidFile, unkeptName},
        RefusedImport{"C1Control", "{\"name\": \"a\\u0085b\"}", invalidFile, unkeptName},
        RefusedImport{"EntryNameOver100Bytes", "{\"name\": \"" + std::string(84, 'n') + "\"}", invalidFile, unkeptName},
        RefusedImport{"EntryNameOver100BytesInUtf8",
                      "{\"name\": \"" + std::string(78, 'n') + "\\u00fc\\u00fc\\u00fc\"}", invalidFile, unkeptName},
        RefusedImport{"DoesNotPackIntoTheFreeRoom", incompressibleWorkflow("big", 2 * containerSize), importFailure,
                      tooLarge},
        RefusedImport{"FourTimesTheContainerPacked", incompressibleWorkflow("big", 4 * containerSize), importFailure,
                      tooLarge}),
    [](const auto &info) { return std::string(info.param.tag); });

// No file larger than the container's block could ever hold packed is read or
// parsed: its size alone refuses it. A file of zero bytes one byte smaller is
// read, and found to be no JSON.
TEST_F(Workflows, FileTheBlockCouldNeverHoldIsRefusedBeforeItIsParsed)
{
    loadImage();
    // Deflate's best ratio over the container's block.
    const std::uint64_t mostEverHeld = std::uint64_t(containerSize) * 1032;
    const std::string tooBig = dir.file("too-big.vexlor");
    const std::string largest = dir.file("largest.vexlor");
    ASSERT_EQ(testsupport::runCommand("truncate -s " + std::to_string(mostEverHeld + 1) + " " + tooBig).exitCode, 0);
    ASSERT_EQ(testsupport::runCommand("truncate -s " + std::to_string(mostEverHeld) + " " + largest).exitCode, 0);
    EXPECT_EQ(importWorkflow(tooBig), Log{importFailure(tooBig, tooLarge)});
    EXPECT_EQ(importWorkflow(largest), Log{invalidFile(largest, noJson)});
}

// While the file is read the window waits, as during an image task; it is
// told when the outcome is in place.
TEST_F(Workflows, WindowWaitsWhileTheFileIsRead)
{
    loadImage();
    const std::string erase = file("{\"name\": \"erase\"}");
    model.importWorkflow(url(erase));
    EXPECT_TRUE(model.hasPendingImage());
    EXPECT_EQ(log.take(), Log{"pendingImageChanged(true)"});
    finishImageTask(model);
    EXPECT_EQ(log.take(), (Log{importedFrom(erase), "pendingImageChanged(false)"}));
    EXPECT_EQ(workflowList(), (QStringList{"wipe", "erase"}));
}

// The window's thread only starts the read: with every pool thread busy, the
// import returns before a byte of the file is read, and what is stored is the
// file as it stands when a pool thread gets to it.
TEST_F(Workflows, ImportReturnsBeforeTheFileIsRead)
{
    loadImage();
    const std::string path = file("{\"name\": \"first\"}");
    PoolHeld pool;
    model.importWorkflow(url(path));
    testsupport::writeFile(path, "{\"name\": \"second\"}");
    pool.release();
    EXPECT_EQ(outcome(), Log{importedFrom(path)});
    EXPECT_EQ(workflowList(), (QStringList{"wipe", "second"}));
}

TEST_F(Workflows, LongestNameAUstarHeaderHoldsIsStored)
{
    loadImage();
    const std::string name(83, 'n');
    const std::string path = file("{\"name\": \"" + name + "\"}");
    EXPECT_EQ(importWorkflow(path), Log{importedFrom(path)});
    EXPECT_EQ(workflowList(), (QStringList{"wipe", q(name)}));
    EXPECT_NE(savedListing().find(" workflows/" + name + ".vexlor\n"), std::string::npos);
}

TEST_F(Workflows, FileAsLargeAsTheFreeRoomIsTakenWhenItPacksSmallEnough)
{
    loadImage();
    const std::string big = file(workflowOfSize("big", freeRoom));
    EXPECT_EQ(importWorkflow(big), Log{importedFrom(big)});
    EXPECT_EQ(workflowList(), (QStringList{"wipe", "big"}));
    saveCopy();
}

// What QML passes to saveWorkflow is checked as an import is.
TEST_F(Workflows, SaveWorkflowRefusesHostileNamesAndUnreadableFiles)
{
    loadImage();
    const std::string before = savedListing();
    const std::string valid = file("{\"name\": \"x\"}");
    const std::string folder = dir.file("folder");
    testsupport::runCommand("mkdir -p " + folder);
    const std::string missing = dir.file("missing.vexlor");
    const std::string empty = file("");
    const struct
    {
        std::string path;
        QString name;
        QString message;
    } cases[] = {
        {valid, "../../x", invalidFile(valid, unkeptName)},        {valid, "a/b", invalidFile(valid, unkeptName)},
        {valid, "a\\b", invalidFile(valid, unkeptName)},           {valid, "..", invalidFile(valid, unkeptName)},
        {valid, "a\nb", invalidFile(valid, unkeptName)},           {valid, "", invalidFile(valid, unkeptName)},
        {valid, QString(84, 'n'), invalidFile(valid, unkeptName)}, {missing, "x", importFailure(missing, unreadable)},
        {folder, "x", importFailure(folder, notRegular)},          {empty, "x", invalidFile(empty, noJson)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path + " as " + c.name.toStdString());
        EXPECT_EQ(saveWorkflow(c.path, c.name), Log{c.message});
        EXPECT_EQ(workflowList(), QStringList{"wipe"});
    }
    EXPECT_EQ(savedListing(), before);
}

// The size is known before the file is read; the old road read it whole and
// failed only at the next save.
TEST_F(Workflows, OversizedFileIsRefusedAtImportAndTheNextSaveSucceeds)
{
    loadImage();
    const std::string huge = dir.file("huge.vexlor");
    ASSERT_EQ(testsupport::runCommand("truncate -s 4G " + huge).exitCode, 0);
    EXPECT_EQ(importWorkflow(huge), Log{importFailure(huge, tooLarge)});
    EXPECT_EQ(saveWorkflow(huge, "huge"), Log{importFailure(huge, tooLarge)});
    saveCopy();
}

TEST_F(Workflows, ExportWritesTheOneSelectedWorkflow)
{
    loadImage();
    const auto exported = [&](const std::string &chosen) {
        model.exportWorkflow(url(dir.file(chosen)));
        return messages(log.take());
    };
    const auto exportedTo = [&](const std::string &name) {
        return Log{"successMessageRequested(Successfully exported a workflow file to " + q(dir.file(name)) + ")"};
    };
    const Log multiple{error("Not able to export multiple workflows at the same time")};

    EXPECT_EQ(exported("none"), multiple);
    model.workflow()->setWorkflowSelected("wipe", true);
    EXPECT_EQ(exported("out"), exportedTo("out.vexlor"));
    EXPECT_EQ(testsupport::readFile(dir.file("out.vexlor")), wipeBytes);
    EXPECT_EQ(exported("upper.VEXLOR"), exportedTo("upper.VEXLOR"));
    EXPECT_EQ(testsupport::readFile(dir.file("upper.VEXLOR")), wipeBytes);
    EXPECT_EQ(exported("missing-folder/out"),
              Log{error("Failed to export a workflow file to " + q(dir.file("missing-folder/out.vexlor"))
                        + " (the folder does not exist)")});

    model.workflow()->setWorkflowSelected("erase", true);
    EXPECT_EQ(exported("two"), multiple);
    EXPECT_FALSE(testsupport::runCommand("test -e " + dir.file("two.vexlor")).exitCode == 0);

    // Listed, yet absent from the container.
    model.workflow()->setWorkflowSelected("wipe", false);
    model.workflow()->addWorkflows({"erase"});
    EXPECT_EQ(exported("ghost"), Log{error("Failed to export a workflow file")});
}

TEST_F(Workflows, RemovalDropsTheSelectedNamesAlsoWithoutEntries)
{
    loadImage();
    model.workflow()->addWorkflows({"ghost"});
    model.workflow()->setWorkflowSelected("wipe", true);
    model.workflow()->setWorkflowSelected("ghost", true);
    log.take();
    model.removeSelectedWorkflows();
    EXPECT_EQ(messages(log.take()), Log{});
    EXPECT_EQ(workflowList(), QStringList{});
    EXPECT_EQ(model.workflow()->selectedWorkflows(), QStringList{});
    const std::string listing = savedListing();
    EXPECT_EQ(listing.find("wipe.vexlor"), std::string::npos) << listing;
    EXPECT_NE(listing.find("tls_key_cert_user.p12"), std::string::npos) << listing;
}

struct KeptSetting
{
    const char *tag;
    std::string version;
    std::string element;
    QString text;
    int mainWorkflowIdx;
};

class WorkflowSettingKept : public Workflows, public ::testing::WithParamInterface<KeptSetting>
{};

// Below 4.5.0 the element's text is the console's workflow; from 4.5.0 in
// offline mode it names the embedded one, listed or not.
TEST_P(WorkflowSettingKept, ByALoadAndASaveWithoutEdits)
{
    loadImage(GetParam().version, GetParam().element);
    EXPECT_EQ(model.workflow()->text(), GetParam().text);
    EXPECT_EQ(model.workflow()->mainWorkflowIdx(), GetParam().mainWorkflowIdx);
    const auto saved = orvik::createImage(saveCopy(), {})->sectionData(orvik::PREFERENCES);
    EXPECT_NE(std::string(saved.begin(), saved.end()).find(GetParam().element), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkflowSettingKept,
    ::testing::Values(
        KeptSetting{"ConsoleWorkflowBelowTheContainer", "4.4", "<workflow default=\"false\">Console flow</workflow>",
                    "Console flow", -1},
        KeptSetting{"ConsoleWorkflow", "4.5", "<workflow offline=\"false\" default=\"false\">Console flow</workflow>",
                    "Console flow", -1},
        KeptSetting{"EmbeddedListed", "4.5", "<workflow offline=\"true\" default=\"false\">wipe</workflow>", "", 0},
        KeptSetting{"EmbeddedNotListed", "4.5", "<workflow offline=\"true\" default=\"false\">gone</workflow>", "",
                    -1}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST_F(Workflows, InvalidWorkflowTabFallsBackToTheDefaultWorkflow)
{
    loadImage("4.5", "<workflow offline=\"false\" default=\"false\">Console flow</workflow>");
    model.resetWorkflowTabIfInvalid();
    EXPECT_EQ(model.workflow()->text(), "Console flow");
    EXPECT_FALSE(model.workflow()->isDefault());

    model.validity()->setExternalWorkflowNameValid(false);
    model.resetWorkflowTabIfInvalid();
    EXPECT_EQ(model.workflow()->text(), "");
    EXPECT_TRUE(model.workflow()->isDefault());
    model.validity()->setExternalWorkflowNameValid(true);
}

} // namespace
