// The hybrid drive list, exchanged with text files, over images made with
// xorriso whose list section holds 1024 bytes.
#include "ControllerTestSupport.h"
#include "IImage.h"
#include "SectionKey.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

using namespace controllertest;

namespace {

const std::string imageList = "\nST1000LM014\nST500LM000\n";

class HybridDatabaseExchange : public ControllerWithImage
{
protected:
    void SetUp() override { loadImage({preferencesXml("4.5"), std::nullopt, std::nullopt, imageList}); }

    // The list as the controller holds it, through an export.
    std::string heldList()
    {
        const std::string path = dir.file("held.txt");
        model.exportHybridDb(url(path));
        EXPECT_EQ(shown(), QStringList{"successMessageRequested(Successfully exported a hybrid database to "
                                       + qpath(path) + ")"});
        return testsupport::readFile(path);
    }

    QStringList import(const std::string &path)
    {
        model.importHybridDb(url(path));
        return log.take();
    }
};

struct ListFile
{
    const char *name;
    std::function<void(const std::string &path)> make;
    // The message; %1 is the file's path. Without `held` the list stays as it was.
    const char *message;
    std::optional<std::string> held = std::nullopt;
};

void PrintTo(const ListFile &c, std::ostream *out)
{
    *out << c.name;
}

class HybridDatabaseImport : public HybridDatabaseExchange, public ::testing::WithParamInterface<ListFile>
{};

const auto write = [](const std::string &content) {
    return [content](const std::string &path) { testsupport::writeFile(path, content); };
};

TEST_P(HybridDatabaseImport, ShowsItsMessageAndHoldsTheListItAccepts)
{
    const std::string path = dir.file("list.txt");
    GetParam().make(path);
    EXPECT_EQ(import(path), QStringList{QString(GetParam().message).arg(qpath(path))});
    EXPECT_EQ(heldList(), GetParam().held.value_or("ST1000LM014\nST500LM000"));
}

const char *const loaded = "successMessageRequested(Successfully loaded a hybrid database from %1)";

INSTANTIATE_TEST_SUITE_P(
    Files, HybridDatabaseImport,
    ::testing::Values(
        ListFile{"TrimmedOfBlanks", write("  abc\r\n"), loaded, std::string("abc")},
        ListFile{"UpToTheFirstZeroByte", write(std::string("\0abc", 4)), loaded, std::string()},
        // The save adds a line feed on each side.
        ListFile{"SectionSizeLessTwo", write(" " + std::string(1022, 'D') + "\n"), loaded, std::string(1022, 'D')},
        ListFile{"OneByteMore", write(std::string(1023, 'D')),
                 "errorMessageRequested(Invalid hybrid database file size (1023 bytes)! No more than 1022 bytes are "
                 "expected.)"},
        ListFile{"HugeFile", write(std::string(2 * 1024 * 1024, ' ')),
                 "errorMessageRequested(Invalid hybrid database file size (2097152 bytes)! No more than 1022 bytes "
                 "are expected.)"},
        ListFile{"MissingFile", [](const std::string &) {},
                 "errorMessageRequested(Failed to import hybrid database from %1 (insufficient file permissions))"},
        // A failed read is no empty list.
        ListFile{"ReadFails", [](const std::string &path) { unreadableFile(path); },
                 "errorMessageRequested(Failed to import hybrid database from %1 (the file cannot be read))"},
        ListFile{"SectionMarker", write("ST1000LM014\n# HYBRID DRIVE LIST FOOTER - DO NOT REMOVE\nST500LM000"),
                 "errorMessageRequested(Failed to import hybrid database from %1 (it contains a section marker of "
                 "the image))"}),
    [](const auto &info) { return std::string(info.param.name); });

// The imported list is what the next save writes, between two line feeds.
TEST_F(HybridDatabaseExchange, ImportedListIsSaved)
{
    const std::string path = dir.file("list.txt");
    testsupport::writeFile(path, "\r\nWD10\nWD20  \n");
    ASSERT_EQ(messages(import(path)).size(), 1);
    const std::string copy = dir.file("copy.iso");
    model.saveAs(url(copy));
    finishImageTask(model);
    ASSERT_TRUE(shown().last().startsWith("successMessageRequested(The image has been successfully saved"));
    const auto section = orvik::createImage(copy, {})->sectionData(orvik::HYBRID_DATABASE);
    EXPECT_EQ(std::string(section.begin(), section.begin() + 12), std::string("\nWD10\nWD20\n\0", 12));
}

TEST_F(HybridDatabaseExchange, ExportAppendsTheSuffixUnlessPresentInAnyCase)
{
    const struct
    {
        std::string chosen;
        std::string written;
    } cases[] = {{"drives", "drives.txt"}, {"upper.TXT", "upper.TXT"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        model.exportHybridDb(url(dir.file(c.chosen)));
        EXPECT_EQ(shown(), QStringList{"successMessageRequested(Successfully exported a hybrid database to "
                                       + qpath(dir.file(c.written)) + ")"});
        EXPECT_EQ(testsupport::readFile(dir.file(c.written)), "ST1000LM014\nST500LM000");
    }
}

TEST_F(HybridDatabaseExchange, FailedExportsKeepThePreviousFile)
{
    const std::string target = dir.file("kept.txt");
    testsupport::writeFile(target, "previous");
    {
        FileSizeLimit full(0);
        model.exportHybridDb(url(target));
    }
    EXPECT_EQ(shown(), QStringList{"errorMessageRequested(Failed to export a hybrid database to " + qpath(target)
                                   + " (the file system refused the write))"});
    EXPECT_EQ(testsupport::readFile(target), "previous");

    const std::string unwritable = dir.file("no-folder/drives.txt");
    model.exportHybridDb(url(unwritable));
    EXPECT_EQ(shown(), QStringList{"errorMessageRequested(Failed to export a hybrid database to " + qpath(unwritable)
                                   + " (the folder does not exist))"});
    EXPECT_FALSE(QFile::exists(qpath(unwritable)));
}

} // namespace
