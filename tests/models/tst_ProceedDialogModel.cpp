// The three start-up dialog models (ControllerModeModel, SidBlockDialogModel,
// TpmClearDialogModel): one template, ProceedDialogModelOf, over sections with
// plain (controller mode) or observable (SID block, TPM clear) fields.
#include "ControllerModeModel.h"
#include "SidBlockDialogModel.h"
#include "SignalLog.h"
#include "TpmClearDialogModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace orvik::image_configuration::preferences;
using namespace orvik::image_preferences;
using Log = QStringList;

// One dialog section with its model, whichever kind.
struct Dialog
{
    virtual ~Dialog() = default;
    virtual ProceedDialogModel &model() = 0;
    virtual unsigned storedSeconds() const = 0;
    virtual void storeSeconds(unsigned seconds) = 0;
    virtual void notifyAll() = 0;
};

template <typename Section, typename Model>
struct DialogOf : Dialog
{
    Section section;
    Model dialogModel{&section};
    ProceedDialogModel &model() override { return dialogModel; }
    unsigned storedSeconds() const override { return valueOf(section.timeout.seconds); }
    void storeSeconds(unsigned seconds) override
    {
        if constexpr (std::is_same_v<Section, ControllerModeData>)
            section.timeout.seconds = seconds;
        else
            section.timeout.seconds.set(seconds);
    }
    void notifyAll() override { dialogModel.notifyAll(); }
    static unsigned valueOf(unsigned value) { return value; }
    static unsigned valueOf(const orvik::Property<std::uint32_t> &value) { return value.get(); }
};

struct Kind
{
    const char *name;
    std::function<std::unique_ptr<Dialog>()> make;
    unsigned defaultSeconds;
};

const Kind controllerMode{"ControllerMode",
                          [] { return std::make_unique<DialogOf<ControllerModeData, ControllerModeModel>>(); }, 30};
const Kind sidBlock{"SidBlock", [] { return std::make_unique<DialogOf<SidBlockDialogData, SidBlockDialogModel>>(); },
                    0};
const Kind tpmClear{"TpmClear", [] { return std::make_unique<DialogOf<TpmClearDialogData, TpmClearDialogModel>>(); },
                    0};

struct TimeoutCase
{
    Kind kind;
    unsigned stored;
    unsigned given;
    unsigned expected;
    // The signals the write gives, empty when it gives none.
    bool signalled;
};

class ProceedDialogTimeout : public ::testing::TestWithParam<TimeoutCase>
{};

// Out of range becomes the dialog's default, and a corrected value is always
// pushed back to the field, even when the default was stored already (the
// SID-block and TPM-clear fields kept showing 90000 while 0 was saved).
TEST_P(ProceedDialogTimeout, OutOfRangeGivesTheDefaultAndTheSignalCarriesWhatIsStored)
{
    const auto dialog = GetParam().kind.make();
    dialog->storeSeconds(GetParam().stored);
    SignalLog log(&dialog->model(), ProceedDialogModel::staticMetaObject);

    dialog->model().setTimeout(GetParam().given);
    EXPECT_EQ(dialog->storedSeconds(), GetParam().expected);
    EXPECT_EQ(dialog->model().timeout(), GetParam().expected);
    const Log expected = GetParam().signalled ? Log{QString("timeoutChanged(%1)").arg(GetParam().expected)} : Log{};
    EXPECT_EQ(log.take(), expected);
}

std::vector<TimeoutCase> timeoutCases()
{
    std::vector<TimeoutCase> cases;
    for (const Kind &kind : {controllerMode, sidBlock, tpmClear}) {
        const unsigned d = kind.defaultSeconds;
        cases.push_back({kind, d, 90000, d, true});  // corrected to the stored default
        cases.push_back({kind, 45, 90000, d, true}); // corrected, and the store changes
        cases.push_back({kind, 45, 86401, d, true});
        cases.push_back({kind, 45, 4294967295u, d, true});
        cases.push_back({kind, 45, 45, 45, false});       // unchanged and not corrected
        cases.push_back({kind, d, 86400, 86400, true});   // the maximum is in range
        cases.push_back({kind, 45, 0, 0, true});          // so is the minimum
        cases.push_back({kind, 100000, 100000, d, true}); // a document's value out of range
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, ProceedDialogTimeout, ::testing::ValuesIn(timeoutCases()), [](const auto &info) {
    return std::string(info.param.kind.name) + "_" + std::to_string(info.param.stored) + "_"
           + std::to_string(info.param.given);
});

class ProceedDialogKind : public ::testing::TestWithParam<Kind>
{};

TEST_P(ProceedDialogKind, FlagsSignalOnlyTheirOwnChange)
{
    const auto dialog = GetParam().make();
    SignalLog log(&dialog->model(), ProceedDialogModel::staticMetaObject);
    dialog->model().setDefaultFocusOnProceed(true);
    dialog->model().setDefaultFocusOnProceed(true);
    EXPECT_EQ(log.take(), Log{"defaultFocusOnProceedChanged(true)"});
    dialog->model().setTimeoutEnabled(true);
    dialog->model().setTimeoutEnabled(true);
    EXPECT_EQ(log.take(), Log{"timeoutEnabledChanged(true)"});
    EXPECT_TRUE(dialog->model().defaultFocusOnProceed());
    EXPECT_TRUE(dialog->model().timeoutEnabled());
}

TEST_P(ProceedDialogKind, RangeResetAndNotifyAll)
{
    const auto dialog = GetParam().make();
    dialog->storeSeconds(120);
    SignalLog log(&dialog->model(), ProceedDialogModel::staticMetaObject);
    EXPECT_EQ(dialog->model().minTimeout(), 0u);
    EXPECT_EQ(dialog->model().maxTimeout(), 86400u);
    dialog->model().resetTimeout();
    EXPECT_EQ(log.take(), Log{"timeoutChanged(120)"});
    dialog->notifyAll();
    EXPECT_EQ(log.take(),
              (Log{"timeoutEnabledChanged(false)", "timeoutChanged(120)", "defaultFocusOnProceedChanged(false)"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProceedDialogKind, ::testing::Values(controllerMode, sidBlock, tpmClear),
                         [](const auto &info) { return std::string(info.param.name); });

// The observable dialogs announce changes made by the document itself.
TEST(ProceedDialogWatch, ChangesOutsideTheModelReachQmlAfterABind)
{
    SidBlockDialogData first;
    SidBlockDialogData second;
    SidBlockDialogModel model(&first);
    model.bind(&second);
    SignalLog log(&model, ProceedDialogModel::staticMetaObject);
    second.timeout.enabled.set(true);
    second.timeout.seconds.set(60);
    second.default_focus_on_proceed.set(true);
    first.timeout.enabled.set(true);
    EXPECT_EQ(log.take(),
              (Log{"timeoutEnabledChanged(true)", "timeoutChanged(60)", "defaultFocusOnProceedChanged(true)"}));
}

} // namespace
