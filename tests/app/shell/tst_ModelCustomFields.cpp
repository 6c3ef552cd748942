// The custom fields on the controller (Model with CustomFieldsModel): whether
// they block the save, and the clean-up a save makes of a list the user edited.
#include "ControllerTestSupport.h"
#include "CustomFieldsModel.h"
#include "IImage.h"
#include "Model.h"
#include "SectionKey.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace controllertest;
using orvik::image_configuration::Model;

namespace {

QUrl url(const std::string &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path));
}

std::string field(const std::string &title)
{
    return "<custom_field type=\"input\"><name>n_" + title + "</name><title>" + title + "</title><value>v</value>"
           + "</custom_field>";
}

std::string fieldsXml(const std::vector<std::string> &titles)
{
    std::string xml = "<custom_fields type=\"array\" key=\"custom_field\">";
    for (const std::string &title : titles)
        xml += field(title);
    return xml + "</custom_fields>";
}

std::string processes(const char *selected)
{
    std::string xml = "<processes type=\"array\" key=\"process\">";
    for (const char *process : {"workflow", "auto", "semi", "manual"})
        xml += std::string("<process") + (std::string(process) == selected ? " selected=\"true\"" : "") + ">" + process
               + "</process>";
    return xml + "</processes>";
}

std::string savedPreferences(const std::string &path)
{
    const auto image = orvik::createImage(path, {});
    const auto data = image->sectionData(orvik::PREFERENCES);
    const std::string text(data.begin(), data.end());
    return text.substr(0, text.find('\0'));
}

class ModelCustomFields : public ::testing::Test
{
protected:
    void load(const std::string &version, const std::string &sections)
    {
        model.load(url(makeImage(dir.path(), {preferencesXml(version, {}, sections)})));
        finishImageTask(model);
        ASSERT_TRUE(model.hasImage());
    }

    std::string saveAs()
    {
        const std::string copy = dir.file("copy.iso");
        model.saveAs(url(copy));
        finishImageTask(model);
        return savedPreferences(copy);
    }

    testsupport::TempDir dir;
    Model model;
};

struct GateCase
{
    const char *version;
    const char *process;
    bool tabInvalid;
};

class ModelCustomFieldGate : public ModelCustomFields, public ::testing::WithParamInterface<GateCase>
{};

// Workflow processes of 3.8.0 up to 4.1.0 have no custom-field page, so their
// fields cannot block the save.
TEST_P(ModelCustomFieldGate, InvalidFieldsBlockTheSaveWhereTheirPageIsOpen)
{
    load(GetParam().version, processes(GetParam().process) + fieldsXml({"A", "A"}));
    EXPECT_TRUE(model.customFields()->hasInvalidFields());
    EXPECT_EQ(model.validity()->customFieldTabInvalid(), GetParam().tabInvalid);
    EXPECT_EQ(model.validity()->canSave(), !GetParam().tabInvalid);
}

INSTANTIATE_TEST_SUITE_P(Versions, ModelCustomFieldGate,
                         ::testing::Values(GateCase{"3.9", "workflow", false}, GateCase{"4.1", "workflow", true},
                                           GateCase{"3.9", "auto", true}, GateCase{"3.7", "workflow", true}),
                         [](const auto &info) {
                             std::string name = std::string(info.param.process) + info.param.version;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST_F(ModelCustomFields, ChangingTheProcessTypeReassessesTheTab)
{
    load("3.9", processes("auto") + fieldsXml({"A", "A"}));
    EXPECT_TRUE(model.validity()->customFieldTabInvalid());
    EXPECT_FALSE(model.customFields()->showInEditorOnly());
    model.setSelectedProcessIdx(0);
    EXPECT_EQ(model.selectedProcessId(), 0);
    EXPECT_FALSE(model.validity()->customFieldTabInvalid());
    EXPECT_TRUE(model.customFields()->showInEditorOnly());
}

// The user's edits leave a list with an untitled field and repeated titles;
// the save keeps the first field of each title and names them by position.
TEST_F(ModelCustomFields, ASaveDropsWhatTheUserLeftInvalid)
{
    load("3.9", processes("workflow") + fieldsXml({"A", "B"}));
    auto &fields = *model.customFields();
    fields.setItemTitle(1, QStringLiteral("A"));
    fields.addItem(0, QStringLiteral("x"));
    fields.addItem(0, QStringLiteral("y"));
    fields.setItemTitle(3, QStringLiteral("B"));
    ASSERT_EQ(fields.rowCount(), 4);
    ASSERT_TRUE(model.validity()->canSave());

    const std::string saved = saveAs();
    EXPECT_EQ(fields.rowCount(), 2);
    EXPECT_NE(saved.find("<name>custom_field_0</name>\n        <title>A</title>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<name>custom_field_1</name>\n        <title>B</title>"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("custom_field_2"), std::string::npos);
}

// A list as it was read, invalid or not, is written back as it was read.
TEST_F(ModelCustomFields, AListNobodyEditedIsSavedAsRead)
{
    load("3.9", processes("workflow") + fieldsXml({"A", "A"}));
    const std::string saved = saveAs();
    EXPECT_EQ(model.customFields()->rowCount(), 2);
    EXPECT_NE(saved.find("<name>n_A</name>"), std::string::npos);
    EXPECT_EQ(saved.find("custom_field_0"), std::string::npos);
}

// The fault this guards: a field without a title was written as an empty
// element by every road that does not pass the page's check, and so lost its
// name, type and values. The save with the page closed and the export keep it.
TEST_F(ModelCustomFields, AFieldWithoutATitleIsWrittenWhole)
{
    const std::string untitled = "<custom_field type=\"dropdown\" mandatory=\"true\"><name>cf_bin</name>"
                                 "<values type=\"array\" key=\"value\"><value>Shred</value>"
                                 "<value selected=\"true\">Resell</value></values></custom_field>";
    load("3.9", processes("workflow") + "<custom_fields type=\"array\" key=\"custom_field\">" + field("A") + untitled
                    + "</custom_fields>");
    ASSERT_TRUE(model.validity()->canSave());
    const std::string exportPath = dir.file("export.xml");
    model.exportPreferences(url(exportPath));
    for (const std::string &written : {saveAs(), testsupport::readFile(exportPath)}) {
        const std::size_t at = written.find("<name>cf_bin</name>");
        ASSERT_NE(at, std::string::npos) << written;
        const std::string element = written.substr(written.rfind("<custom_field ", at), 400);
        EXPECT_NE(element.find("type=\"dropdown\""), std::string::npos) << element;
        EXPECT_NE(element.find("<value>Shred</value>"), std::string::npos) << element;
        EXPECT_NE(element.find("<value selected=\"true\">Resell</value>"), std::string::npos) << element;
    }
}

} // namespace
