// A list of process standards (ProcessStandardsModel, with a
// ProcessStandardModel per row): the choice counted among the enabled ones, the
// dialog's pending flags with apply and dismiss, and the chosen standard's row.
#include "ProcessStandardsModel.h"
#include "QtPrinters.h"
#include "SignalLog.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <optional>

namespace {

using orvik::image_configuration::preferences::ProcessStandardModel;
using orvik::image_configuration::preferences::ProcessStandardsModel;
using orvik::image_preferences::ProcessStandardData;
using orvik::image_preferences::ProcessStandardList;
using Selection = std::optional<unsigned char>;

// Builds one standard whose display name is "Name " followed by its id, so the names the tests
// expect ("Name a", "Name c") follow from the ids alone; the enabled flag is written through the
// property's set.
ProcessStandardData standard(const std::string &id, bool enabled)
{
    ProcessStandardData data;
    data.id = id;
    data.displayName = "Name " + id;
    data.enabled.set(enabled);
    return data;
}

// Three standards: on, off, on.
ProcessStandardList onOffOn(Selection selection)
{
    ProcessStandardList list;
    // Stored positions 0 and 2 are enabled and position 1 is disabled, so stored index 2 is
    // enabled position 1 and stored index 1 has no enabled position.
    list.standards = {standard("a", true), standard("b", false), standard("c", true)};
    list.selected.set(selection);
    return list;
}

// Reads the flags as the document stores them, not as the rows show them, so a test can tell
// pending edits from applied ones.
std::vector<bool> storedFlags(const ProcessStandardList &list)
{
    std::vector<bool> flags;
    for (const auto &item : list.standards)
        flags.push_back(item.enabled.get());
    return flags;
}

// A stored choice, and the position among the enabled standards that the model must report for it,
// with -1 meaning none.
struct ChoiceRead
{
    Selection selection;
    int selectedEnabledId;
};

class StandardChoiceRead : public ::testing::TestWithParam<ChoiceRead>
{};

// A choice of a disabled standard (as a loaded document may hold) is shown as
// none: showing an enabled one would show another standard than the saved one.
TEST_P(StandardChoiceRead, CountsThePositionAmongTheEnabledStandards)
{
    ProcessStandardList list = onOffOn(GetParam().selection);
    ProcessStandardsModel model(&list);
    EXPECT_EQ(model.selectedEnabledId(), GetParam().selectedEnabledId);
}

// On, off, on: no choice gives -1, index 0 gives 0, index 1 is disabled and gives -1, and index 2
// gives 1 because only index 0 is enabled before it.
INSTANTIATE_TEST_SUITE_P(Choices, StandardChoiceRead,
                         ::testing::Values(ChoiceRead{std::nullopt, -1}, ChoiceRead{0, 0}, ChoiceRead{1, -1},
                                           ChoiceRead{2, 1}));

// A position among the enabled standards written through the model, and the stored index expected
// in the document afterwards.
struct ChoiceWrite
{
    int written;
    Selection selection;
};

class StandardChoiceWrite : public ::testing::TestWithParam<ChoiceWrite>
{};

TEST_P(StandardChoiceWrite, ChoosesTheNthEnabledStandardOrNone)
{
    ProcessStandardList list = onOffOn(0);
    ProcessStandardsModel model(&list);
    model.setSelectedEnabledId(GetParam().written);
    EXPECT_EQ(list.selected.get(), GetParam().selection);
}

// Writing 1 stores 2 because the second enabled standard comes after the disabled one; 2 is past
// the two enabled standards and -1 is negative, so both store no choice.
INSTANTIATE_TEST_SUITE_P(Choices, StandardChoiceWrite,
                         ::testing::Values(ChoiceWrite{0, 0}, ChoiceWrite{1, 2}, ChoiceWrite{2, std::nullopt},
                                           ChoiceWrite{-1, std::nullopt}));

TEST(StandardChoice, EmptyListHasNoChoice)
{
    // A stored choice of 0 with no standards at all must read as no position, no chosen row and
    // nothing enabled.
    ProcessStandardList list;
    list.selected.set(Selection(0));
    ProcessStandardsModel model(&list);
    EXPECT_EQ(model.selectedEnabledId(), -1);
    EXPECT_EQ(model.selected(), nullptr);
    EXPECT_FALSE(model.hasEnabled());
}

TEST(StandardChoice, ChangesAnnounceTheIdAndTheChosenRow)
{
    ProcessStandardList list = onOffOn(0);
    ProcessStandardsModel model(&list);
    ASSERT_EQ(model.selected(), model.standards().at(0));
    // The log starts after the first check, so only the two setter calls count; the repeated call
    // must add nothing, and contains and filter leave the order of the two signals open.
    SignalLog log(&model);
    model.setSelectedEnabledId(1);
    model.setSelectedEnabledId(1);
    EXPECT_EQ(model.selected(), model.standards().at(2));
    const QStringList seen = log.take();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen.contains("selectedEnabledIdChanged(1)"));
    EXPECT_EQ(seen.filter("selectedChanged(").size(), 1);
}

// Loading and saving without edits must not change the document, so a bind
// shows a list as it came, also without a choice.
TEST(StandardBinding, ShowsTheListAsItCameWithoutRepairingTheChoice)
{
    ProcessStandardList first = onOffOn(0);
    ProcessStandardList unchosen = onOffOn(std::nullopt);
    ProcessStandardList disabledChoice = onOffOn(1);
    ProcessStandardsModel model(&first);
    // Binding must leave an unset choice unset instead of picking the first enabled standard, and
    // must keep a choice of a disabled standard as it was.
    model.bind(&unchosen);
    EXPECT_EQ(unchosen.selected.get(), std::nullopt);
    EXPECT_EQ(model.standards().size(), 3);
    model.bind(&disabledChoice);
    EXPECT_EQ(disabledChoice.selected.get(), Selection(1));
}

TEST(StandardDialog, PendingFlagsReachTheDocumentOnlyOnApply)
{
    ProcessStandardList list = onOffOn(2);
    ProcessStandardsModel model(&list);
    SignalLog log(&model);
    // Row indices 3 and -1 lie outside the three rows and must change nothing; the two valid edits
    // each signal hasEnabled even though its value stays true.
    model.setStandardPendingEnabled(1, true);
    model.setStandardPendingEnabled(2, false);
    model.setStandardPendingEnabled(3, true);
    model.setStandardPendingEnabled(-1, true);
    EXPECT_EQ(storedFlags(list), (std::vector<bool>{true, false, true}));
    // Row 1 shows the pending value while the stored flags stay on, off, on.
    EXPECT_TRUE(model.standards().at(1)->property("enabled").toBool());
    EXPECT_EQ(log.take(), (QStringList{"hasEnabledChanged(true)", "hasEnabledChanged(true)"}));

    // Applying writes on, on, off, which disables the chosen standard at stored index 2.
    model.applyStandardsPendingData();
    EXPECT_EQ(storedFlags(list), (std::vector<bool>{true, true, false}));
    // The chosen standard was switched off: the first enabled one takes over.
    EXPECT_EQ(list.selected.get(), Selection(0));
    EXPECT_EQ(model.enabledNames(), (QStringList{"Name a", "Name b"}));
    const QStringList seen = log.take();
    EXPECT_TRUE(seen.contains("enabledNamesChanged([Name a,Name b])"));
    // Only the last selectedEnabledId signal is checked, since applying may pass through other
    // values before settling on 0.
    EXPECT_EQ(seen.filter("selectedEnabledIdChanged(").last(), "selectedEnabledIdChanged(0)");

    // Closing after saving finds nothing pending.
    model.dismissStandardsPendingData();
    EXPECT_EQ(storedFlags(list), (std::vector<bool>{true, true, false}));
}

TEST(StandardDialog, DisablingAllLeavesNothingToSaveAndCancellingRestores)
{
    ProcessStandardList list = onOffOn(0);
    ProcessStandardsModel model(&list);
    SignalLog log(&model);
    // Switching off both enabled standards leaves none, and the last signal must report false.
    model.setStandardPendingEnabled(0, false);
    model.setStandardPendingEnabled(2, false);
    EXPECT_FALSE(model.hasEnabled());
    EXPECT_EQ(log.take().last(), "hasEnabledChanged(false)");

    // Dismissing brings the rows back to the stored flags, which the pending edits never touched.
    model.dismissStandardsPendingData();
    EXPECT_TRUE(model.hasEnabled());
    EXPECT_EQ(storedFlags(list), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(list.selected.get(), Selection(0));
    EXPECT_TRUE(model.standards().at(0)->property("enabled").toBool());
    EXPECT_EQ(log.take().last(), "hasEnabledChanged(true)");
}

// Cancelling never changes the document, a loaded choice of a disabled
// standard included.
TEST(StandardDialog, CancellingKeepsTheLoadedChoice)
{
    ProcessStandardList list = onOffOn(1);
    ProcessStandardsModel model(&list);
    // The stored choice 1 is a disabled standard; dismissing keeps it, while applying with no
    // edits still replaces it with the first enabled standard, index 0.
    model.dismissStandardsPendingData();
    EXPECT_EQ(list.selected.get(), Selection(1));
    model.applyStandardsPendingData();
    EXPECT_EQ(list.selected.get(), Selection(0));
}

TEST(StandardDialog, ToggleAllSwitchesAllOnUnlessAllAreOn)
{
    ProcessStandardList list = onOffOn(0);
    ProcessStandardsModel model(&list);
    // The first toggle turns every row on because not all were on, and the second turns every row
    // off; neither reaches the stored flags without an apply.
    model.toggleAll();
    EXPECT_TRUE(model.hasEnabled());
    for (QObject *row : model.standards())
        EXPECT_TRUE(row->property("enabled").toBool());
    model.toggleAll();
    EXPECT_FALSE(model.hasEnabled());
    EXPECT_EQ(storedFlags(list), (std::vector<bool>{true, false, true}));
}

TEST(StandardRow, PatternsAreWrittenAtOnceAndCompareFirst)
{
    ProcessStandardList list = onOffOn(0);
    ProcessStandardsModel model(&list);
    // Unlike the enabled flags, pattern and pattern type are written straight into the document,
    // and writing the same pattern twice signals only once.
    auto *row = qobject_cast<ProcessStandardModel *>(model.standards().at(0));
    SignalLog log(row);
    row->setPattern("0x0A");
    row->setPattern("0x0A");
    row->setPatternType("static");
    EXPECT_EQ(list.standards[0].pattern, "0x0A");
    EXPECT_EQ(list.standards[0].patternType, "static");
    EXPECT_EQ(log.take(), (QStringList{"patternChanged(0x0A)", "patternTypeChanged(static)"}));
    EXPECT_EQ(row->id(), "a");
    EXPECT_EQ(row->name(), "Name a");
}

TEST(StandardRefresh, AnnouncesInOrder)
{
    ProcessStandardList list = onOffOn(2);
    ProcessStandardsModel model(&list);
    SignalLog log(&model);
    // Stored choice 2 is reported as enabled position 1; the order checked is names, position,
    // rows, then hasEnabled.
    model.notifyAll();
    const QStringList seen = log.take();
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen.at(0), "enabledNamesChanged([Name a,Name c])");
    EXPECT_EQ(seen.at(1), "selectedEnabledIdChanged(1)");
    EXPECT_TRUE(seen.at(2).startsWith("standardsChanged("));
    EXPECT_EQ(seen.at(3), "hasEnabledChanged(true)");
}

} // namespace
