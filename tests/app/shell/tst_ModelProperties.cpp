// What the controller publishes of the open document: description, product
// version and variant, the process types, and the product's language and
// keyboard layout with their fixed tables.
#include "CTItem.h"
#include "ControllerTestSupport.h"
#include "Model.h"
#include "SignalLog.h"

#include <QQmlEngine>
#include <QUrl>

#include <gtest/gtest.h>

using namespace controllertest;
using orvik::image_configuration::Model;

namespace {

// Each test starts from a model with no image; loadDocument replaces the open document and empties
// the log.
class ModelProperties : public ::testing::Test
{
protected:
    // Loads an image whose document holds `configuration`; the log starts afresh.
    void loadDocument(const std::string &version, const std::string &configuration)
    {
        const std::string path = makeImage(dir.path(), {preferencesXml(version, configuration)});
        model.load(QUrl::fromLocalFile(QString::fromStdString(path)));
        finishImageTask(model);
        ASSERT_TRUE(model.hasImage());
        // Emptying the log after the load leaves only the signals that the test's own calls emit.
        log.take();
    }

    testsupport::TempDir dir;
    Model model;
    SignalLog log{&model};
};

// The display names in id order: with nothing restricted, index i of this list is process id i.
const QStringList allProcesses{"Workflow", "Automatic", "Semi-automatic", "Manual"};

TEST_F(ModelProperties, EveryProcessTypeIsOfferedWhenNoneIsRestricted)
{
    // With no image loaded, all four types are offered, and index and id agree.
    EXPECT_EQ(model.processes(), allProcesses);
    EXPECT_EQ(model.selectedProcessIdx(), model.selectedProcessId());

    model.setSelectedProcessIdx(2);
    EXPECT_EQ(model.selectedProcessId(), 2);
    // processesChanged comes first, then the id change, then the index change.
    EXPECT_EQ(log.take(), (QStringList{"processesChanged([" + allProcesses.join(',') + "])",
                                       "selectedProcessTypeIdChanged(2)", "selectedProcessTypeIdxChanged(2)"}));

    // 2 is already selected, 4 is past the last index 3, and -1 is below 0; each call is ignored
    // without a signal.
    for (const int ignored : {2, 4, -1}) {
        model.setSelectedProcessIdx(ignored);
        EXPECT_EQ(model.selectedProcessId(), 2);
    }
    EXPECT_EQ(log.take(), QStringList());
}

// Before 3.5.0 the product has no workflow processes, so the index counts
// from the automatic type.
TEST_F(ModelProperties, IndexCountsOnlyTheAllowedProcessTypes)
{
    loadDocument("3.4", R"(<processes type="array" key="process"><process>auto</process>)"
                        R"(<process selected="true">semi</process></processes>)");
    EXPECT_EQ(model.processes(), (QStringList{"Automatic", "Semi-automatic", "Manual"}));
    // Semi has id 2 in the full list but index 1 in the three allowed types, so here id = index +
    // 1; index 2 then gives id 3, manual.
    EXPECT_EQ(model.selectedProcessId(), 2);
    EXPECT_EQ(model.selectedProcessIdx(), 1);

    model.setSelectedProcessIdx(2);
    EXPECT_EQ(model.selectedProcessId(), 3);
    EXPECT_EQ(model.selectedProcessIdx(), 2);
}

TEST_F(ModelProperties, LanguageIsShownByItsOwnNameAndChosenByIt)
{
    loadDocument("4.5", R"(<locales type="array" key="locale"><locale selected="true">de_DE</locale>)"
                        R"(<locale>ja_JP</locale></locales>)");
    // The language table holds 14 entries, whatever the document lists; the selected de_DE shows
    // as "Deutsch".
    EXPECT_EQ(model.locales().size(), 14);
    EXPECT_EQ(model.locales().first(), "Deutsch");
    EXPECT_EQ(model.locale(), "Deutsch");

    // A language is chosen by its shown name; an unknown name such as "Klingon" leaves the choice
    // unchanged.
    model.setLocale(QStringLiteral("日本語"));
    EXPECT_EQ(model.locale(), QStringLiteral("日本語"));
    model.setLocale("Klingon");
    EXPECT_EQ(model.locale(), QStringLiteral("日本語"));
}

// One locale list that holds no selected language the table knows, and what is shown after
// choosing "Deutsch".
struct UnknownChoice
{
    const char *name;
    std::string list;
    // What shows once "Deutsch" has been chosen.
    QString shown;
};

class ModelUnknownLanguage : public ModelProperties, public ::testing::WithParamInterface<UnknownChoice>
{};

TEST_P(ModelUnknownLanguage, ShowsEnglishAndSelectsItWhereTheListHasIt)
{
    loadDocument("4.5", R"(<locales type="array" key="locale">)" + GetParam().list + "</locales>");
    // A selected code missing from the table, or no selection at all, is shown as "English".
    EXPECT_EQ(model.locale(), "English");
    model.setLocale("Deutsch");
    // A list without "de_DE" ends with no selection, which reads as English again.
    EXPECT_EQ(model.locale(), GetParam().shown);
}

// The document itself takes the language shown: a list without a selection
// selects "en_US" once the language is read.
TEST_F(ModelProperties, LanguageWithoutSelectionSelectsEnglishInTheDocument)
{
    loadDocument("4.5", R"(<locales type="array" key="locale"><locale>en_US</locale><locale>de_DE</locale></locales>)");
    EXPECT_EQ(model.locale(), "English");
    // Exporting shows the document's own state: en_US now carries selected="true".
    model.exportPreferences(QUrl::fromLocalFile(QString::fromStdString(dir.file("after.xml"))));
    EXPECT_NE(testsupport::readFile(dir.file("after.xml")).find("<locale selected=\"true\">en_US</locale>"),
              std::string::npos);
}

// UnknownCode and NoSelection both hold de_DE, so choosing "Deutsch" takes; ListWithoutDefault
// holds only xx_XX, so the choice finds no entry and shows English again.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelUnknownLanguage,
    ::testing::Values(UnknownChoice{"UnknownCode", R"(<locale selected="true">xx_XX</locale><locale>de_DE</locale>)",
                                    "Deutsch"},
                      UnknownChoice{"NoSelection", "<locale>en_US</locale><locale>de_DE</locale>", "Deutsch"},
                      UnknownChoice{"ListWithoutDefault", R"(<locale selected="true">xx_XX</locale>)", "English"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ModelProperties, KeyboardLayoutsAreSortedByNameAndChosenByName)
{
    // The layout table holds 25 entries sorted by display name, whether or not an image is loaded.
    EXPECT_EQ(model.keyboardLayouts().mid(0, 5),
              (QStringList{"Belgian", "Chinese", "Danish", "Dutch", "English (United Kingdom)"}));
    EXPECT_EQ(model.keyboardLayouts().size(), 25);

    loadDocument("4.5", R"(<layouts type="array" key="layout"><layout selected="true">zz</layout>)"
                        R"(<layout>us</layout><layout>ch_fr</layout></layouts>)");
    // The selected code zz is unknown and shows as English (United States); ch_fr is in the list,
    // so "French (Switzerland)" can be chosen, and the unknown name "Elvish" is ignored.
    EXPECT_EQ(model.kbdLayout(), "English (United States)");
    model.setKbdLayout("French (Switzerland)");
    EXPECT_EQ(model.kbdLayout(), "French (Switzerland)");
    model.setKbdLayout("Elvish");
    EXPECT_EQ(model.kbdLayout(), "French (Switzerland)");
}

TEST_F(ModelProperties, DescriptionSignalsOnlyAChange)
{
    loadDocument("4.5", "<image><description>Lab 3</description></image>");
    // Setting the value already held emits nothing; a new value emits one signal carrying the
    // text, including non-ASCII characters.
    model.setDescription("Lab 3");
    EXPECT_EQ(log.take(), QStringList());
    model.setDescription(QStringLiteral("Grüße"));
    EXPECT_EQ(log.take(), QStringList{QStringLiteral("descriptionChanged(Grüße)")});
    EXPECT_EQ(model.description(), QStringLiteral("Grüße"));
}

TEST_F(ModelProperties, LoadAnnouncesProductVersionAndVariant)
{
    EXPECT_FALSE(model.verifierMode());
    // A document with one enabled verification standard, which makes the loaded model report
    // verifier mode.
    const std::string path = makeImage(
        dir.path(),
        {preferencesXml("4.5", R"(<verification_standards type="array" key="standard">)"
                               R"(<standard enabled="true" id="v" name="Verify"/></verification_standards>)")});
    model.load(QUrl::fromLocalFile(QString::fromStdString(path)));
    finishImageTask(model);
    const QStringList signalLog = log.take();
    EXPECT_TRUE(signalLog.contains("productVersionChanged(6.10.2)"));
    EXPECT_TRUE(signalLog.contains("verifierModeChanged(true)"));
    EXPECT_TRUE(model.verifierMode());
}

TEST_F(ModelProperties, WholeNumbersOnlyInTheirCanonicalForm)
{
    // Only plain decimal text that fits 64 bits is accepted; toQuint64 still returns 123 or 7 for
    // "0123", " 7" and "+7", which isQuint64 refuses, and 0 for overflow, empty text, "-1" and
    // "12a".
    const struct
    {
        QString text;
        bool accepted;
        qulonglong value;
    } cases[] = {{"0", true, 0},
                 {"18446744073709551615", true, 18446744073709551615ull},
                 {"18446744073709551616", false, 0},
                 {"0123", false, 123},
                 {"", false, 0},
                 {"-1", false, 0},
                 {" 7", false, 7},
                 {"+7", false, 7},
                 {"12a", false, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(model.isQuint64(c.text), c.accepted);
        EXPECT_EQ(model.toQuint64(c.text), c.value);
    }
}

// The language switch rebuilds the translated lists on the GUI thread while a
// load may still run on the pool thread.
TEST(ControllerLanguage, SwitchWhileLoadingReannouncesTheListsAndKeepsTheLoad)
{
    testsupport::TempDir dir;
    const std::string path = makeImage(dir.path(), {preferencesXml("4.5")});
    // CTItem is built on a QQmlEngine, and the log watches the model it owns.
    QQmlEngine engine;
    CTItem ct(&engine);
    SignalLog log(ct.model());

    ct.model()->load(QUrl::fromLocalFile(QString::fromStdString(path)));
    // The locale is switched after the load has started and before finishImageTask, so the switch
    // can happen while the load runs.
    ct.setLocale("de_DE");
    finishImageTask(*ct.model());

    const QStringList signalLog = log.take();
    EXPECT_FALSE(signalLog.filter("keyboardLayoutsChanged").isEmpty());
    EXPECT_FALSE(signalLog.filter("processesChanged").isEmpty());
    // A single success message shows that the load completed once, despite the switch.
    EXPECT_EQ(signalLog.filter("successMessageRequested").size(), 1);
    EXPECT_TRUE(ct.model()->hasImage());
}

} // namespace
