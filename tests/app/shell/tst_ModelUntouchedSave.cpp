// Loading an image and saving it without an edit writes the document exactly
// as the data layer alone writes it: binding and refreshing the editing models
// change no preference.
#include "ControllerTestSupport.h"
#include "IImage.h"
#include "ImagePreferences.h"
#include "Model.h"
#include "SectionKey.h"

#include <QUrl>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace controllertest;
using orvik::image_configuration::Model;

namespace {

// The whole-document fixture keeps every section away from its defaults.
std::string fixtureAt(const std::string &version)
{
    std::string xml =
        testsupport::readFile(std::string(KELMORA_TEST_SOURCE_DIR) + "/preferences/fixtures/preferences-4.10.xml");
    const std::string header = "version=\"4.10\"/>";
    xml.replace(xml.find(header), header.size(), "version=\"" + version + "\"/>");
    return xml;
}

// What a load followed by a save writes without any model in between.
std::string dataLayerWrite(const std::string &xml)
{
    orvik::ImagePreferences document(std::vector<std::uint8_t>(xml.begin(), xml.end()), true, false);
    const auto bytes = document.toXml(Model::toolVersionText());
    return std::string(bytes.begin(), bytes.end());
}

std::string preferencesSection(const std::string &path)
{
    const auto data = orvik::createImage(path, {})->sectionData(orvik::PREFERENCES);
    const std::string section(data.begin(), data.end());
    return section.substr(0, section.find('\0'));
}

class ModelUntouchedSave : public ::testing::TestWithParam<std::string>
{};

TEST_P(ModelUntouchedSave, WritesWhatTheDataLayerWrites)
{
    testsupport::TempDir dir;
    const std::string xml = fixtureAt(GetParam());
    const std::string original = makeImage(dir.path(), ImageContent(xml));
    Model model;
    model.load(QUrl::fromLocalFile(QString::fromStdString(original)));
    finishImageTask(model);
    ASSERT_TRUE(model.hasImage());

    const std::string copy = dir.file("copy.iso");
    model.saveAs(QUrl::fromLocalFile(QString::fromStdString(copy)));
    finishImageTask(model);
    EXPECT_EQ(preferencesSection(copy), dataLayerWrite(xml));
}

// An image the tool wrote holds what it writes: saving it again in place without an edit
// finds every section as the file holds it and writes nothing, not even a new copy of it.
TEST_P(ModelUntouchedSave, InPlaceRewritesNothingOfAnImageItWrote)
{
    testsupport::TempDir dir;
    const std::string original = makeImage(dir.path(), ImageContent(fixtureAt(GetParam())));
    const std::string copy = dir.file("copy.iso");
    {
        Model model;
        model.load(QUrl::fromLocalFile(QString::fromStdString(original)));
        finishImageTask(model);
        model.saveAs(QUrl::fromLocalFile(QString::fromStdString(copy)));
        finishImageTask(model);
    }
    struct stat before
    {};
    ASSERT_EQ(::stat(copy.c_str(), &before), 0);
    const std::string written = testsupport::readFile(copy);

    Model model;
    model.load(QUrl::fromLocalFile(QString::fromStdString(copy)));
    finishImageTask(model);
    ASSERT_TRUE(model.hasImage());
    model.save();
    finishImageTask(model);
    struct stat after
    {};
    ASSERT_EQ(::stat(copy.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(testsupport::readFile(copy), written);
}

INSTANTIATE_TEST_SUITE_P(Versions, ModelUntouchedSave, ::testing::Values("4.0", "4.6", "4.9", "4.10"),
                         [](const auto &info) {
                             std::string name = "Version" + info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

} // namespace
