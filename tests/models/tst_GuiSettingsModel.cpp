// GuiSettingsModel and the sub-models it holds (ErasureConsoleModel,
// ScreensaverModel, ReportViewModel): choices the rules restrict, numbers
// clamped or stored as they come, and the order of a refresh.
#include "GuiSettingsModel.h"
#include "SignalLog.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using orvik::image_configuration::preferences::ErasureConsoleModel;
using orvik::image_configuration::preferences::GuiSettingsModel;
using orvik::image_configuration::preferences::ProceedDialogModel;
using orvik::image_configuration::preferences::ReportViewModel;
using orvik::image_configuration::preferences::ScreensaverModel;
using namespace orvik::image_preferences;
using Log = QStringList;

// The display names in the order the unrestricted list is expected to show them. The logs below
// print their type ids as local 0, mc 1 and combined 3, so with no restriction each name's
// position equals its id.
const QString local = "Local user interface";
const QString mc = "Kelmora Management Console remote";
const QString jobspec = "Job specification";
const QString combined = "Combined (Management Console and Local UI)";

// A default record restricts nothing, so all four names are listed and index 0, the local type, is
// expected as the selection.
TEST(ErasureConsoleTypes, AllTypesAreListedInTypeOrderWithoutRestrictions)
{
    ErasureConsoleData console;
    ErasureConsoleModel model(&console);
    EXPECT_EQ(model.types(), (QStringList{local, mc, jobspec, combined}));
    EXPECT_EQ(model.selectedTypeIdx(), 0);
}

TEST(ErasureConsoleTypes, RestrictedTypesAreLeftOutAndTheIndexCountsTheOthers)
{
    ErasureConsoleData console;
    // Restricting mc removes one entry and shifts the later ones down. Jobspec, id 2, moves to
    // index 1, and index 2 now means combined, id 3, rather than jobspec.
    console.restrictedValues.set({ECT_MC});
    console.controlType.set(ECT_JOBSPEC);
    ErasureConsoleModel model(&console);
    SignalLog log(&model);

    EXPECT_EQ(model.types(), (QStringList{local, jobspec, combined}));
    EXPECT_EQ(model.selectedTypeId(), ECT_JOBSPEC);
    EXPECT_EQ(model.selectedTypeIdx(), 1);

    // Index 2 is mapped back through the filtered list to ECT_COMBINED before it is stored. The
    // expected log puts typesChanged ahead of the id and index signals.
    model.setSelectedTypeIdx(2);
    EXPECT_EQ(console.controlType.get(), ECT_COMBINED);
    EXPECT_EQ(log.take(), (Log{"typesChanged([" + local + "," + jobspec + "," + combined + "])",
                               "selectedTypeIdChanged(3)", "selectedTypeIdxChanged(2)"}));
}

TEST(ErasureConsoleTypes, ACurrentTypeThatBecomesRestrictedHasNoIndexUntilTheTypeChanges)
{
    ErasureConsoleData console;
    console.controlType.set(ECT_MC);
    ErasureConsoleModel model(&console);
    SignalLog log(&model);

    // The model follows a restriction set on the record after it was built. Mc stays stored as id
    // 1, but it has no place in the filtered list, so the index reads -1.
    console.restrictedValues.set({ECT_MC});
    EXPECT_EQ(model.selectedTypeIdx(), -1);
    EXPECT_EQ(log.take(), (Log{"typesChanged([" + local + "," + jobspec + "," + combined + "])",
                               "selectedTypeIdChanged(1)", "selectedTypeIdxChanged(-1)"}));

    // Choosing any listed entry makes the index valid again. mid(1) drops the first logged line,
    // which this test leaves open.
    model.setSelectedTypeIdx(0);
    EXPECT_EQ(console.controlType.get(), ECT_LOCAL);
    EXPECT_EQ(model.selectedTypeIdx(), 0);
    EXPECT_EQ(log.take().mid(1), (Log{"selectedTypeIdChanged(0)", "selectedTypeIdxChanged(0)"}));
}

class ErasureConsoleIndexOutsideTheList : public ::testing::TestWithParam<int>
{};

// Restricting combined leaves three entries. -1 and 3 fall just outside that list and 4 and 100
// fall further out; each must keep jobspec stored and emit nothing.
TEST_P(ErasureConsoleIndexOutsideTheList, ChangesNothing)
{
    ErasureConsoleData console;
    console.restrictedValues.set({ECT_COMBINED});
    console.controlType.set(ECT_JOBSPEC);
    ErasureConsoleModel model(&console);
    SignalLog log(&model);

    model.setSelectedTypeIdx(GetParam());
    EXPECT_EQ(console.controlType.get(), ECT_JOBSPEC);
    EXPECT_EQ(log.take(), Log{});
}

INSTANTIATE_TEST_SUITE_P(Indexes, ErasureConsoleIndexOutsideTheList, ::testing::Values(-1, 3, 4, 100));

TEST(ErasureConsoleAutoconnect, IsPlainAndSignalsOnlyAChange)
{
    ErasureConsoleData console;
    ErasureConsoleModel model(&console);
    SignalLog log(&model);
    model.setAutoconnect(true);
    // Setting autoconnect a second time with an equal value is expected to emit nothing, so only
    // one line is logged.
    model.setAutoconnect(true);
    EXPECT_TRUE(console.autoconnect);
    EXPECT_EQ(log.take(), Log{"autoconnectChanged(true)"});
}

// One row of the timeout table: the value passed to setTimeout and the value expected in the
// record afterwards.
struct TimeoutCase
{
    unsigned given;
    unsigned stored;
};

class ScreensaverTimeout : public ::testing::TestWithParam<TimeoutCase>
{};

// 0 switches the screensaver off; any other time lies in 5 .. 86400. The
// field is told the stored time in every case, corrected or not.
TEST_P(ScreensaverTimeout, IsZeroOrClampedAndAlwaysSignalled)
{
    ScreensaverData screensaver;
    // The record starts at 300, so the row 300 to 300 checks that a signal comes even when nothing
    // changes.
    screensaver.timeout = 300;
    ScreensaverModel model(&screensaver);
    SignalLog log(&model);

    model.setTimeout(GetParam().given);
    EXPECT_EQ(screensaver.timeout, GetParam().stored);
    EXPECT_EQ(log.take(), Log{QString("timeoutChanged(%1)").arg(GetParam().stored)});
}

// The rows trace the clamp. 1 and 3 are raised to 5, while 86401 and 100000 are lowered to 86400.
// 4294967295u, the largest 32-bit unsigned value, also lands on 86400 with no wraparound, and 0
// stays 0.
INSTANTIATE_TEST_SUITE_P(Table, ScreensaverTimeout,
                         ::testing::Values(TimeoutCase{0, 0}, TimeoutCase{1, 5}, TimeoutCase{3, 5}, TimeoutCase{5, 5},
                                           TimeoutCase{300, 300}, TimeoutCase{86400, 86400}, TimeoutCase{86401, 86400},
                                           TimeoutCase{100000, 86400}, TimeoutCase{4294967295u, 86400}));

// Unlike autoconnect, an equal timeout is signalled again. resetTimeout also emits, and the value
// it carries is still 86400.
TEST(ScreensaverTimeoutRepeat, TheSameTimeTwiceSignalsTwiceAndResetReEmits)
{
    ScreensaverData screensaver;
    ScreensaverModel model(&screensaver);
    SignalLog log(&model);
    model.setTimeout(86400);
    model.setTimeout(86400);
    model.resetTimeout();
    EXPECT_EQ(log.take(), (Log{"timeoutChanged(86400)", "timeoutChanged(86400)", "timeoutChanged(86400)"}));
    EXPECT_EQ(model.minTimeout(), 5u);
    EXPECT_EQ(model.maxTimeout(), 86400u);
}

TEST(ReportView, NoSelectionAndNumbersWithoutAViewChangeNothing)
{
    ReportViewData view;
    view.viewType.set(RVT_ADVANCED);
    ReportViewModel model(&view);
    SignalLog log(&model);

    // -1 means no selection and must leave the model silent.
    model.setSelectedModeId(-1);
    EXPECT_EQ(log.take(), Log{});
    // RVT_TOTAL, logged as 1, is announced, but the record keeps RVT_ADVANCED. The selected mode
    // is therefore held apart from viewType when the number has no view behind it.
    model.setSelectedModeId(RVT_TOTAL);
    EXPECT_EQ(view.viewType.get(), RVT_ADVANCED);
    EXPECT_EQ(log.take(), Log{"selectedModeIdChanged(1)"});

    model.setSelectedModeId(RVT_STANDARD);
    model.setLocked(true);
    EXPECT_EQ(log.take(), (Log{"selectedModeIdChanged(0)", "lockedChanged(true)"}));
}

TEST(ReportView, TheDocumentsRulesReachQmlThroughTheWatchedFields)
{
    ReportViewData view;
    ReportViewModel model(&view);
    SignalLog log(&model);
    // Locked is set on the record itself, not through the model, and the model still announces it.
    view.locked.set(true);
    EXPECT_EQ(log.take(), Log{"lockedChanged(true)"});
}

TEST(GuiSettingsErasureView, AWriteStoresTheViewWithoutASignalAndNotifyAllAnnouncesIt)
{
    GUISettings gui;
    GuiSettingsModel model(&gui);
    SignalLog log(&model);

    // Index 1 stores EVS_GRID, but the setter emits nothing. Only notifyAll brings
    // erasureViewIdxChanged, and the test only checks that the line appears somewhere in the
    // refresh.
    model.setErasureViewIdx(1);
    EXPECT_EQ(gui.erasureView.get(), EVS_GRID);
    EXPECT_EQ(log.take(), Log{});

    model.notifyAll();
    EXPECT_TRUE(log.take().contains("erasureViewIdxChanged(1)"));
}

class GuiSettingsErasureViewOutOfRange : public ::testing::TestWithParam<int>
{};

// A number with no view would be written as "Unknown".
TEST_P(GuiSettingsErasureViewOutOfRange, IsRefused)
{
    GUISettings gui;
    gui.erasureView.set(EVS_LIST);
    GuiSettingsModel model(&gui);
    // -2, 2 and 7 have no view, so EVS_LIST must stay stored.
    model.setErasureViewIdx(GetParam());
    EXPECT_EQ(gui.erasureView.get(), EVS_LIST);
}

INSTANTIATE_TEST_SUITE_P(Indexes, GuiSettingsErasureViewOutOfRange, ::testing::Values(-2, 2, 7));

TEST(GuiSettingsNumbers, AreStoredUncheckedAndResetReEmitsThePercentage)
{
    GUISettings gui;
    GuiSettingsModel model(&gui);
    SignalLog log(&model);

    // None of these numbers is range-checked: 110, -5 and 250 are stored as given. The repeated
    // 250 is silent, so the second percentage line comes from resetDriveSelectPercent, which
    // leaves 250 in place.
    model.setScaleFactor(110);
    model.setSoundLevel(-5);
    model.setDriveSelectPercent(250);
    model.setDriveSelectPercent(250);
    model.resetDriveSelectPercent();
    EXPECT_EQ(gui.scaleFactor, 110);
    EXPECT_EQ(gui.soundLevel, -5);
    EXPECT_EQ(gui.driveSelectionPercentage, 250u);
    EXPECT_EQ(log.take(), (Log{"scaleFactorChanged(110)", "soundLevelChanged(-5)", "driveSelectPercentChanged(250)",
                               "driveSelectPercentChanged(250)"}));
}

TEST(GuiSettingsMonitor, AChangeFromTheDocumentIsAnnouncedOnce)
{
    GUISettings gui;
    GuiSettingsModel model(&gui);
    SignalLog log(&model);
    // The write through the model and the document's own set each give exactly one line. The
    // model's write does not echo back a second signal.
    model.setMcMonitor(true);
    gui.mcMonitor.set(false);
    EXPECT_EQ(log.take(), (Log{"mcMonitorChanged(true)", "mcMonitorChanged(false)"}));
}

// A flag of the gui or a child section, its setter on the model and the
// field it lands in.
TEST(GuiSettingsFlags, EachSetterWritesItsOwnField)
{
    GUISettings gui;
    GuiSettingsModel model(&gui);
    // Each setter is called once with true. The two checks at the end show that no setter also
    // touched ssdErasureException or accessibility.available.
    model.setShowRemovableDevices(true);
    model.setShowCustomer(true);
    model.setShowOperator(true);
    model.setShowPartitions(true);
    model.setHexviewerAutostart(true);
    model.erasureSettings()->setLocked(true);
    model.screensaver()->setLocked(true);
    model.screensaver()->setShowExceptions(true);
    model.accessibility()->setScreenReaderEnabled(true);
    model.accessibility()->setKeyEchoEnabled(true);
    model.accessibility()->setSpeakingRate(42);
    EXPECT_TRUE(gui.showRemovableDevices && gui.showCustomer && gui.showOperator && gui.showPartitions
                && gui.hexviewer.autostart && gui.erasureSettings.locked.get() && gui.screensaver.locked
                && gui.screensaver.showExceptions && gui.accessibility.enabled && gui.accessibility.keyEcho);
    EXPECT_EQ(gui.accessibility.speakingRate, 42);
    EXPECT_FALSE(gui.ssdErasureException);
    EXPECT_FALSE(gui.accessibility.available);
}

TEST(GuiSettingsNotifyAll, SubModelsFirstThenTheGuisOwnPropertiesInOrder)
{
    GUISettings gui;
    GuiSettingsModel model(&gui);
    SignalLog own(&model);
    SignalLog console(model.erasureConsole());
    // The dialog's expected lines are ProceedDialogModel's three signals, and its log is attached
    // through that type's meta-object.
    SignalLog dialog(model.tpmClear(), ProceedDialogModel::staticMetaObject);

    // The defaults show up in the refresh: drive selection 5, scale 100, sound 70. The default
    // erasure view has no index, so it reads -1.
    model.notifyAll();
    EXPECT_EQ(own.take(),
              (Log{"showRemovableDevicesChanged(false)", "showCustomerChanged(false)", "showOperatorChanged(false)",
                   "showPartitionsChanged(false)", "hexviewerAutostartChanged(false)", "mcMonitorChanged(false)",
                   "driveSelectPercentChanged(5)", "scaleFactorChanged(100)", "erasureViewIdxChanged(-1)",
                   "soundLevelChanged(70)"}));
    EXPECT_EQ(console.take(), (Log{"autoconnectChanged(false)",
                                   "typesChanged([" + local + "," + mc + "," + jobspec + "," + combined + "])",
                                   "selectedTypeIdChanged(0)", "selectedTypeIdxChanged(0)"}));
    EXPECT_EQ(dialog.take(),
              (Log{"timeoutEnabledChanged(false)", "timeoutChanged(0)", "defaultFocusOnProceedChanged(false)"}));
}

// After a bind only the new document's sections reach QML, the children's
// included.
TEST(GuiSettingsBind, WatchesTheNewSectionsAndNoLongerTheOld)
{
    GUISettings first;
    GUISettings second;
    // The bind comes before the logs are attached, so it cannot add lines of its own. Writes to
    // the first document must then stay silent.
    GuiSettingsModel model(&first);
    model.bind(&second);
    SignalLog own(&model);
    SignalLog console(model.erasureConsole());
    SignalLog dialog(model.sidBlock(), ProceedDialogModel::staticMetaObject);

    first.mcMonitor.set(true);
    first.erasureConsole.controlType.set(ECT_MC);
    first.sidBlockDialog.timeout.enabled.set(true);
    EXPECT_EQ(own.take(), Log{});
    EXPECT_EQ(console.take(), Log{});
    EXPECT_EQ(dialog.take(), Log{});

    second.mcMonitor.set(true);
    second.erasureConsole.controlType.set(ECT_MC);
    second.sidBlockDialog.timeout.enabled.set(true);
    EXPECT_EQ(own.take(), Log{"mcMonitorChanged(true)"});
    // The type change on the second document is expected to give three console lines. The
    // boundData checks cover the sub-models that are not logged here.
    EXPECT_EQ(console.take().size(), 3);
    EXPECT_EQ(dialog.take(), Log{"timeoutEnabledChanged(true)"});
    EXPECT_EQ(model.screensaver()->boundData(), &second.screensaver);
    EXPECT_EQ(model.accessibility()->boundData(), &second.accessibility);
    EXPECT_EQ(model.controllerMode()->boundData(), &second.controllerMode);
    EXPECT_EQ(model.tpmClear()->boundData(), &second.tpmClearDialog);
}

} // namespace
