// Preference imports (PreferencesExchange, through Model, with the list models
// of SectionModels) over documents as full as real ones: every list model
// keeps its rows valid through the import (checked by QAbstractItemModelTester,
// and by the sanitizers for the memory the replaced document held), what the
// next save writes is what the data layer alone writes for the imported file,
// and exports of imports are stable.
#include "ControllerTestSupport.h"
#include "FullDocuments.h"
#include "IImage.h"
#include "ImagePreferences.h"
#include "ModelTesterFindings.h"
#include "SectionKey.h"

#include <QAbstractItemModelTester>

#include <memory>

using namespace controllertest;

namespace {

std::vector<std::uint8_t> bytes(const std::string &text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

struct ListSizes
{
    int customFields;
    int skipSectors;
    int nvmeConnections;
};

ListSizes sizesOf(const std::string &file)
{
    const orvik::ImagePreferences document(bytes(file), false, false);
    return {static_cast<int>(document.customFields.size()), static_cast<int>(document.skipSectors.size()),
            static_cast<int>(document.nvmeOverFabrics.size())};
}

class FullDocumentImport : public ControllerWithImage, public ::testing::WithParamInterface<fulldocuments::Kind>
{
protected:
    void SetUp() override
    {
        const auto &parts = fulldocuments::parts();
        ImageContent content(fulldocuments::preferences(GetParam()), parts.networkCertificate, parts.signingKey);
        content.signingKeyRoom = parts.signingKeyRoom;
        content.flexDir = parts.flexDir;
        image = loadImage(content);
        for (QAbstractItemModel *list : listModels())
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                list, QAbstractItemModelTester::FailureReportingMode::Warning));
    }

    std::vector<QAbstractItemModel *> listModels()
    {
        return {model.customFields(), model.skipSectors(), model.skipSectors()->sourceModel(), model.nvmeOverFabrics()};
    }

    std::string exported(const std::string &name)
    {
        model.exportPreferences(url(dir.file(name)));
        EXPECT_EQ(shown(), QStringList{"successMessageRequested(Configuration has been successfully exported to "
                                       + qpath(dir.file(name)) + ")"});
        return testsupport::readFile(dir.file(name));
    }

    // Imports `file` and checks what the tool then holds against what the data
    // layer makes of the file on its own.
    void importAndCheck(const std::string &name, const std::string &file)
    {
        SCOPED_TRACE(name);
        const std::string path = dir.file(name);
        testsupport::writeFile(path, file);
        model.importPreferences(url(path));
        finishImageTask(model);
        ASSERT_EQ(shown(), QStringList{"successMessageRequested(Configuration has been successfully imported from "
                                       + qpath(path) + ")"});
        EXPECT_EQ(ModelTesterFindings::take(), QStringList());

        const ListSizes sizes = sizesOf(file);
        EXPECT_EQ(model.customFields()->rowCount(), sizes.customFields);
        EXPECT_EQ(model.skipSectors()->sourceModel()->rowCount(), sizes.skipSectors);
        EXPECT_EQ(model.nvmeOverFabrics()->rowCount(), sizes.nvmeConnections);
        for (QAbstractItemModel *list : listModels()) {
            for (int row = 0; row < list->rowCount(); ++row) {
                for (const int role : list->roleNames().keys())
                    list->data(list->index(row, 0), role);
            }
        }

        const std::string copy = dir.file(name + ".iso");
        EXPECT_EQ(saveAs(copy), savedAs(copy));
        const auto section = orvik::createImage(copy, {})->sectionData(orvik::PREFERENCES);
        EXPECT_EQ(std::string(section.begin(), std::find(section.begin(), section.end(), 0)),
                  fulldocuments::writtenAsImported(file));
    }

    std::string image;
    ModelTesterFindings findings;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_P(FullDocumentImport, OverItself)
{
    importAndCheck("own.xml", exported("own.xml"));
}

TEST_P(FullDocumentImport, OverAnotherFullDocument)
{
    importAndCheck("other.xml", fulldocuments::otherPreferences(GetParam()));
    EXPECT_EQ(model.description(), "Lab 7 – Außenstelle");
}

TEST_P(FullDocumentImport, EmptyListsOverFullAndBack)
{
    importAndCheck("empty-lists.xml", fulldocuments::preferences(GetParam(), true));
    EXPECT_EQ(model.customFields()->rowCount(), 0);
    importAndCheck("full.xml", fulldocuments::preferences(GetParam()));
    EXPECT_GT(model.customFields()->rowCount(), 0);
}

// Apart from the mark that the document was imported, an export of an import
// is the export it came from.
TEST_P(FullDocumentImport, ExportImportExportIsByteStable)
{
    const std::string first = exported("first.xml");
    model.importPreferences(url(dir.file("first.xml")));
    finishImageTask(model);
    ASSERT_EQ(shown().size(), 1);
    const std::string second = exported("second.xml");
    std::string expected = first;
    const std::size_t mark = expected.find("imported=\"false\"");
    ASSERT_NE(mark, std::string::npos);
    expected.replace(mark, std::string("imported=\"false\"").size(), "imported=\"true\"");
    EXPECT_EQ(second, expected);
    model.importPreferences(url(dir.file("second.xml")));
    finishImageTask(model);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(exported("third.xml"), second);
}

INSTANTIATE_TEST_SUITE_P(Documents, FullDocumentImport, ::testing::ValuesIn(fulldocuments::kinds()),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             for (char &c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
