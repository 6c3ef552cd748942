// The controller's part in the Security and Verification pages (Model with
// ErasureModel, ProcessStandardsModel and SkipSectorsSortFilterProxyModel),
// with real images: the verification share reset for a newly chosen erasure
// standard, invalid sector ranges blocking the save, and a load and save
// without edits leaving every preference as it was.
#include "ControllerTestSupport.h"
#include "ErasureModel.h"
#include "IImage.h"
#include "ImagePreferences.h"
#include "Model.h"
#include "ProcessStandardsModel.h"
#include "SectionKey.h"
#include "SignalLog.h"
#include "SkipSectorsSortFilterProxyModel.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace controllertest;
using orvik::image_configuration::Model;

namespace {

// Standards sorted by name as the document keeps them: A (minimum 1), B (NIST
// Clear, minimum 10), C (IEEE Purge, its own default 100).
const std::string erasureStandards = "<erasure_standards type=\"array\" key=\"standard\">"
                                     "<standard selected=\"true\" enabled=\"true\" id=\"gost\" name=\"A\"/>"
                                     "<standard enabled=\"true\" id=\"nist_clear\" name=\"B\" pattern=\"0x00\" "
                                     "pattern_type=\"static\"/>"
                                     "<standard enabled=\"true\" id=\"ieee_purge\" name=\"C\"/>"
                                     "<standard enabled=\"false\" id=\"dod\" name=\"D\"/>"
                                     "</erasure_standards>"
                                     "<erasure><verification>5</verification></erasure>";

std::string range(const std::string &start, const std::string &end, const std::string &comment)
{
    return "<exclude_verification_range><start_sector>" + start + "</start_sector><end_sector>" + end
           + "</end_sector><comment>" + comment + "</comment></exclude_verification_range>";
}

// A verification product's document whose ranges overlap, run backwards and
// pass the limit, and whose standards list has no choice.
const std::string verifierWithInvalidRanges =
    "<verification_standards type=\"array\" key=\"standard\">"
    "<standard enabled=\"true\" id=\"read_back\" name=\"R\"/><standard enabled=\"false\" id=\"other\" name=\"S\"/>"
    "</verification_standards>"
    "<exclude_verification_ranges type=\"array\" key=\"exclude_verification_range\">"
    + range("0", "99", "asset") + range("50", "150", "overlaps") + range("-1", "100", "backwards")
    + range("100000000000001", "-1", "past the limit") + range("200", "-1", "to the end")
    + "</exclude_verification_ranges>";

std::string preferencesOf(const std::string &path)
{
    std::vector<unsigned char> bytes = orvik::createImage(path, {})->sectionData(orvik::PREFERENCES);
    while (!bytes.empty() && bytes.back() == 0)
        bytes.pop_back();
    return std::string(bytes.begin(), bytes.end());
}

// The document as the data layer alone reads and writes it, with no model bound.
std::string writtenWithoutModels(const std::string &xml)
{
    orvik::ImagePreferences document(std::vector<std::uint8_t>(xml.begin(), xml.end()), true, false);
    const auto bytes = document.toXml(Model::toolVersionText());
    return std::string(bytes.begin(), bytes.end());
}

class ModelSecurityVerification : public ::testing::Test
{
protected:
    void loadImage(const std::string &xml, const testsupport::TempDir &folder)
    {
        model.load(QUrl::fromLocalFile(QString::fromStdString(makeImage(folder.path(), {xml}))));
        finishImageTask(model);
        ASSERT_TRUE(model.hasImage());
        log.take();
    }
    void loadImage(const std::string &xml) { loadImage(xml, dir); }

    QStringList chooseErasureStandard(int enabledId)
    {
        const unsigned before = model.erasure()->verification();
        model.erasureStandards()->setSelectedEnabledId(enabledId);
        model.resetErasureVerification(before);
        return messages(log.take());
    }

    testsupport::TempDir dir;
    Model model;
    SignalLog log{&model};
};

TEST_F(ModelSecurityVerification, ANewStandardsShareIsSetWithOneWarningWhenItDiffers)
{
    loadImage(preferencesXml("4.10", erasureStandards));
    ASSERT_EQ(model.erasure()->verification(), 5u);

    EXPECT_EQ(chooseErasureStandard(1),
              QStringList{"warningMessageRequested(The verification percentage was modified based on the selected "
                          "erasure standard minimum requirements (10%))"});
    EXPECT_EQ(model.erasure()->verification(), 10u);
    EXPECT_EQ(chooseErasureStandard(2),
              QStringList{"warningMessageRequested(The verification percentage was set to the selected erasure "
                          "standard default value (100%))"});
    EXPECT_EQ(model.erasure()->verification(), 100u);
    EXPECT_EQ(chooseErasureStandard(0).size(), 1);
    EXPECT_EQ(model.erasure()->verification(), 1u);
    EXPECT_EQ(chooseErasureStandard(0), QStringList()) << "the same share warns of nothing";
}

TEST_F(ModelSecurityVerification, InvalidRangesAreKeptAndBlockTheSave)
{
    loadImage(preferencesXml("4.10", verifierWithInvalidRanges));
    EXPECT_TRUE(model.verifierMode());
    auto *ranges = model.skipSectors();
    EXPECT_EQ(ranges->rowCount(), 5);
    EXPECT_TRUE(ranges->hasInvalidFields());
    EXPECT_TRUE(model.validity()->verificationTabInvalid());
    EXPECT_FALSE(model.validity()->canSave());

    // Mending the ranges frees the save: the second range moves past the
    // first, the third runs forwards, the fourth and fifth go.
    const auto source = [&](int row) { return ranges->mapToSource(ranges->index(row, 0)); };
    auto *list = ranges->sourceModel();
    list->setData(source(1), 120, Qt::UserRole + 1);
    list->setData(source(2), 160, Qt::UserRole + 1);
    list->setData(source(2), 170, Qt::UserRole + 2);
    ranges->removeItem(4);
    ranges->removeItem(3);
    EXPECT_FALSE(ranges->hasInvalidFields());
    EXPECT_FALSE(model.validity()->verificationTabInvalid());
    EXPECT_TRUE(model.validity()->canSave());
}

// The erasure product has no Verification page on which its ranges could be
// mended, so they cannot keep its image from being saved.
TEST_F(ModelSecurityVerification, InvalidRangesOfTheErasureProductDoNotBlockTheSave)
{
    const std::string sections = "<erasure_standards type=\"array\" key=\"standard\">"
                                 "<standard enabled=\"true\" id=\"nist_clear\" name=\"NIST\"/></erasure_standards>"
                                 + verifierWithInvalidRanges;
    loadImage(preferencesXml("4.10", sections));
    EXPECT_FALSE(model.verifierMode());
    EXPECT_TRUE(model.skipSectors()->hasInvalidFields());
    EXPECT_FALSE(model.validity()->verificationTabInvalid());
    EXPECT_TRUE(model.validity()->canSave());
}

// Binding shows what the image holds and repairs nothing on its own: the
// saved document is the one the data layer alone writes for the same input.
TEST_F(ModelSecurityVerification, LoadAndSaveWithoutEditsChangeNoPreference)
{
    for (const std::string &sections : {verifierWithInvalidRanges, erasureStandards}) {
        SCOPED_TRACE(sections.substr(0, 40));
        const std::string xml = preferencesXml("4.10", sections);
        const testsupport::TempDir folder;
        loadImage(xml, folder);
        const std::string copy = folder.file("copy.iso");
        model.saveAs(QUrl::fromLocalFile(QString::fromStdString(copy)));
        finishImageTask(model);
        ASSERT_EQ(messages(log.take()).size(), 2);
        EXPECT_EQ(preferencesOf(copy), writtenWithoutModels(xml));
    }
}

// The choice of a list that loads without one is made only when the user
// saves the standards dialog.
TEST_F(ModelSecurityVerification, AListWithoutAChoiceGetsOneWhenTheDialogIsSaved)
{
    loadImage(preferencesXml("4.10", verifierWithInvalidRanges));
    auto *standards = model.verificationStandards();
    EXPECT_EQ(standards->selectedEnabledId(), -1);
    standards->dismissStandardsPendingData();
    EXPECT_EQ(standards->selectedEnabledId(), -1);
    standards->applyStandardsPendingData();
    EXPECT_EQ(standards->selectedEnabledId(), 0);
    EXPECT_EQ(standards->selected()->id(), "read_back");
}

} // namespace
