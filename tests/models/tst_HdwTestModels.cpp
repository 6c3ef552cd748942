// The models of single hardware tests (HdwTestModel, HdwTestExtendedModel,
// BatteryTestModel, BatteryDischargeTestModel, KeyboardTestModel,
// MemoryTestModel, NetworkTestModel): flags, sub-tests and each test's values.
#include "BatteryDischargeTestModel.h"
#include "BatteryTestModel.h"
#include "HardwareTestTables.h"
#include "HdwTestExtendedModel.h"
#include "HdwTestModel.h"
#include "KeyboardTestModel.h"
#include "MemoryTestModel.h"
#include "NetworkTestModel.h"
#include "SignalLog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace orvik::image_configuration::preferences;
using namespace orvik::image_preferences;
using Log = QStringList;

// Builds a test record. The two watched flags are set through their setters, while automatic is
// written as a plain field.
HardwareTestParams flags(bool enabled, bool mandatory, bool automatic = false)
{
    HardwareTestParams test(false);
    test.enabled.set(enabled);
    test.mandatory.set(mandatory);
    test.automatic = automatic;
    return test;
}

TEST(HdwTestFlags, ARequiredTestCannotBeSwitchedOffAndSaysNothing)
{
    HardwareTestParams test = flags(true, true);
    HdwTestModel model(&test);
    SignalLog log(&model);

    // A test that is both required and on refuses to be switched off, and it emits nothing.
    model.setEnabled(false);
    EXPECT_TRUE(test.enabled.get());
    EXPECT_EQ(log.take(), Log{});
}

TEST(HdwTestFlags, RequiringASwitchedOffTestSwitchesItOn)
{
    HardwareTestParams test = flags(false, false);
    HdwTestModel model(&test);
    SignalLog log(&model);

    // Requiring a test that is off turns it on. requiredChanged is expected before enabledChanged.
    model.setRequired(true);
    EXPECT_TRUE(test.mandatory.get());
    EXPECT_TRUE(test.enabled.get());
    EXPECT_EQ(log.take(), (Log{"requiredChanged(true)", "enabledChanged(true)"}));
}

TEST(HdwTestFlags, NoLongerRequiredTheTestCanBeSwitchedOff)
{
    HardwareTestParams test = flags(true, true);
    HdwTestModel model(&test);
    SignalLog log(&model);

    // The order matters. Clearing required first is what lets the following setEnabled(false) go
    // through.
    model.setRequired(false);
    model.setEnabled(false);
    EXPECT_FALSE(test.enabled.get());
    EXPECT_EQ(log.take(), (Log{"requiredChanged(false)", "enabledChanged(false)"}));
}

TEST(HdwTestFlags, RefreshAnnouncesEveryFlagAndBindingAnnouncesNothing)
{
    HardwareTestParams first = flags(false, false);
    HardwareTestParams second = flags(true, false, true);
    HdwTestModel model(&first);
    SignalLog log(&model);

    // The bind is silent. The following notifyAll reports the second record's values: on, not
    // required, automatic.
    model.bind(&second);
    EXPECT_EQ(log.take(), Log{});
    model.notifyAll();
    EXPECT_EQ(log.take(), (Log{"enabledChanged(true)", "requiredChanged(false)", "isAutoChanged(true)"}));

    // After the bind the old record is no longer watched, and the new one is.
    first.enabled.set(true);
    EXPECT_EQ(log.take(), Log{});
    second.mandatory.set(true);
    EXPECT_EQ(log.take(), Log{"requiredChanged(true)"});
}

// A test the document lacks reads as off and takes no edit.
TEST(HdwTestFlags, WithoutARecordTheModelsReadOffAndIgnoreWrites)
{
    // Both models are built over a null record. Each getter then reads false, and each setter,
    // including the nested params' setter, is ignored.
    HdwTestModel test(nullptr);
    HdwTestExtendedModel extended(nullptr, true);
    SignalLog testLog(&test);
    SignalLog extendedLog(&extended);

    test.setEnabled(true);
    test.setRequired(true);
    extended.setWriteTestEnabled(true);
    extended.setReadTestEnabled(false);
    extended.params()->setEnabled(true);
    EXPECT_EQ(testLog.take(), Log{});
    EXPECT_EQ(extendedLog.take(), Log{});
    EXPECT_FALSE(test.enabled() || test.required() || test.isAuto());
    EXPECT_FALSE(extended.writeTestEnabled() || extended.readTestEnabled() || extended.blankTestEnabled());
    EXPECT_FALSE(extended.params()->enabled());

    // The refresh still announces all three flags, each with false.
    test.notifyAll();
    EXPECT_EQ(testLog.take(), (Log{"enabledChanged(false)", "requiredChanged(false)", "isAutoChanged(false)"}));
}

// One edit case. before and after list the set sub-tests as letters W, R and B, and edit is a
// letter followed by + or -. keepOneSubTest is passed to the model's constructor.
struct SubTestEdit
{
    const char *name;
    bool keepOneSubTest;
    const char *before; // the sub-tests set, as the document writes them
    const char *edit;   // "w-" clears write, "R+" sets read, ...
    const char *after;
    Log log;
};

void setLetters(HardwareTestParamsEx &test, const std::string &letters)
{
    // A letter counts wherever it appears in the string. Other characters are ignored.
    test.writeTestEnabled = letters.find('W') != std::string::npos;
    test.readTestEnabled = letters.find('R') != std::string::npos;
    test.blankTestEnabled = letters.find('B') != std::string::npos;
}

std::string letters(const HardwareTestParamsEx &test)
{
    // Letters are always built in W, R, B order, so after can be compared as a plain string. An
    // empty string means no sub-test is set.
    return std::string(test.writeTestEnabled ? "W" : "") + (test.readTestEnabled ? "R" : "")
           + (test.blankTestEnabled ? "B" : "");
}

class HdwTestSubTests : public ::testing::TestWithParam<SubTestEdit>
{};

TEST_P(HdwTestSubTests, Edit)
{
    const SubTestEdit &c = GetParam();
    HardwareTestParamsEx test(false);
    setLetters(test, c.before);
    HdwTestExtendedModel model(&test, c.keepOneSubTest);
    SignalLog log(&model);

    const std::string edit = c.edit;
    // Only W and R are matched. Any other letter falls through to the blank sub-test.
    const bool on = edit[1] == '+';
    switch (edit[0]) {
    case 'W':
        model.setWriteTestEnabled(on);
        break;
    case 'R':
        model.setReadTestEnabled(on);
        break;
    default:
        model.setBlankTestEnabled(on);
        break;
    }
    EXPECT_EQ(letters(test), c.after);
    EXPECT_EQ(log.take(), c.log);
}

// With the rule on, clearing the last sub-test brings read back, whichever sub-test it was.
// Clearing read alone logs read going false and then true again, even though it ends where it
// began. With the rule off, nothing is restored. An equal value emits nothing.
INSTANTIATE_TEST_SUITE_P(
    Edits, HdwTestSubTests,
    ::testing::Values(
        SubTestEdit{"LastOneClearedBringsReadBack",
                    true,
                    "W",
                    "W-",
                    "R",
                    {"writeTestEnabledChanged(false)", "readTestEnabledChanged(true)"}},
        SubTestEdit{"ReadClearedLastComesBack",
                    true,
                    "R",
                    "R-",
                    "R",
                    {"readTestEnabledChanged(false)", "readTestEnabledChanged(true)"}},
        SubTestEdit{"BlankClearedLastBringsReadBack",
                    true,
                    "B",
                    "B-",
                    "R",
                    {"blankTestEnabledChanged(false)", "readTestEnabledChanged(true)"}},
        SubTestEdit{"OneOfTwoClearedKeepsTheOther", true, "WB", "W-", "B", {"writeTestEnabledChanged(false)"}},
        SubTestEdit{"WithoutTheRuleAllMayBeOff", false, "W", "W-", "", {"writeTestEnabledChanged(false)"}},
        SubTestEdit{"SettingOneAddsIt", false, "", "B+", "B", {"blankTestEnabledChanged(true)"}},
        SubTestEdit{"AnEqualValueSaysNothing", true, "WR", "W+", "WR", {}}),
    [](const auto &info) { return std::string(info.param.name); });

// The rule is the user's: a document that comes without sub-tests is saved so.
TEST(HdwTestSubTestRule, BindingAndRefreshingLeaveARecordWithoutSubTests)
{
    // Neither record has any sub-test set. Binding and refreshing must leave them that way,
    // because the keep-one rule acts only on an edit.
    HardwareTestParamsEx first(false);
    HardwareTestParamsEx second(false);
    HdwTestExtendedModel model(&first, true);
    model.bind(&second);
    model.notifyAll();
    EXPECT_EQ(letters(first), "");
    EXPECT_EQ(letters(second), "");
}

TEST(BatteryTestValues, ThresholdIsStoredAsGivenWithinTheRecordsOwnRange)
{
    using namespace hardware_test_tables;
    // The limits come from each record. The battery table gives 1 to 100. The discharge record
    // gives 1 to 90 for its threshold and 1 to 60 minutes for its duration.
    BatteryTestParams battery(false, batteryDefaultThreshold, batteryThresholdRestrictions());
    BatteryDischargeTestParams discharge(false);
    BatteryTestModel batteryModel(&battery);
    BatteryDischargeTestModel dischargeModel(&discharge);
    EXPECT_EQ(batteryModel.minThreshold(), 1u);
    EXPECT_EQ(batteryModel.maxThreshold(), 100u);
    EXPECT_EQ(dischargeModel.battery()->minThreshold(), 1u);
    EXPECT_EQ(dischargeModel.battery()->maxThreshold(), 90u);
    EXPECT_EQ(dischargeModel.minDuration(), 1u);
    EXPECT_EQ(dischargeModel.maxDuration(), 60u);

    SignalLog log(&batteryModel);
    // 0 lies below the minimum of 1, yet it is stored as given.
    batteryModel.setThreshold(0);
    EXPECT_EQ(battery.threshold, 0u);
    batteryModel.setThreshold(0);
    batteryModel.resetThreshold();
    // The repeated 0 is silent, so the second line comes from resetThreshold.
    EXPECT_EQ(log.take(), (Log{"thresholdChanged(0)", "thresholdChanged(0)"}));
}

TEST(BatteryTestValues, DischargeEditsItsMinutesAndItsBatteryPartTheSameRecord)
{
    BatteryDischargeTestParams discharge(false);
    BatteryDischargeTestModel model(&discharge);
    SignalLog log(&model);
    SignalLog batteryLog(model.battery());
    SignalLog flagsLog(model.battery()->params());

    // Three models write to one discharge record: the duration on the outer model, the threshold
    // on its battery part and the flags on the battery's params. Each signal appears only on the
    // object that was written.
    model.setDuration(25);
    model.battery()->setThreshold(30);
    model.battery()->params()->setEnabled(true);
    EXPECT_EQ(discharge.minutes, 25u);
    EXPECT_EQ(discharge.threshold, 30u);
    EXPECT_TRUE(discharge.enabled.get());
    EXPECT_EQ(log.take(), Log{"durationChanged(25)"});
    EXPECT_EQ(batteryLog.take(), Log{"thresholdChanged(30)"});
    EXPECT_EQ(flagsLog.take(), Log{"enabledChanged(true)"});

    // The reset and the refresh each emit the duration. The refresh also reaches the nested
    // battery model and its flags.
    model.resetDuration();
    model.notifyAll();
    EXPECT_EQ(log.take(), (Log{"durationChanged(25)", "durationChanged(25)"}));
    EXPECT_EQ(batteryLog.take(), Log{"thresholdChanged(30)"});
    EXPECT_EQ(flagsLog.take(), (Log{"enabledChanged(true)", "requiredChanged(false)", "isAutoChanged(false)"}));
}

TEST(KeyboardTestValues, FormFactorAndLayoutAreStoredAsTextAndEqualTextSaysNothing)
{
    KeyboardTestParams keyboard(false);
    KeyboardTestModel model(&keyboard);
    SignalLog log(&model);

    // The text is stored unchecked. The second equal language is silent, and resetFormFactor
    // re-emits "compact".
    model.setFormFactor("compact");
    model.setLanguage("fi");
    model.setLanguage("fi");
    model.resetFormFactor();
    EXPECT_EQ(keyboard.formFactor, "compact");
    EXPECT_EQ(keyboard.language, "fi");
    EXPECT_EQ(log.take(), (Log{"formFactorChanged(compact)", "languageChanged(fi)", "formFactorChanged(compact)"}));
}

TEST(KeyboardTestValues, SupportedLayoutsNameEachKeyInEnglish)
{
    // QVariantMap sorts by key, so the comparison does not depend on insertion order.
    const QVariantMap expected{{"be", "Belgian"}, {"us", "English (United States)"},
                               {"fi", "Finnish"}, {"fr", "French"},
                               {"de", "German"},  {"jp", "Japanese"}};
    EXPECT_EQ(KeyboardTestModel::supportedLayouts(), expected);
}

TEST(NetworkTestValues, TargetsAreStoredAsText)
{
    NetworkTestParams network;
    NetworkTestModel model(&network);
    SignalLog log(&model);

    // The targets are kept as one string and not split. The repeated equal value is silent, and
    // reset re-emits it.
    model.setTargets("10.0.0.1 10.0.0.2");
    model.setTargets("10.0.0.1 10.0.0.2");
    model.resetTargets();
    EXPECT_EQ(network.targets, "10.0.0.1 10.0.0.2");
    EXPECT_EQ(log.take(), (Log{"targetsChanged(10.0.0.1 10.0.0.2)", "targetsChanged(10.0.0.1 10.0.0.2)"}));
}

TEST(MemoryTestValues, PassesWithTheirLimitsAndDefault)
{
    MemoryTestParams memory(false);
    MemoryTestModel model(&memory);
    EXPECT_EQ(model.minPasses(), 0u);
    EXPECT_EQ(model.maxPasses(), 99u);
    EXPECT_EQ(model.defPasses(), 1u);
    SignalLog log(&model);

    // 7 lies within 0 to 99 and is stored as given.
    model.setPasses(7);
    EXPECT_EQ(memory.passes, 7u);
    EXPECT_EQ(log.take(), Log{"passesChanged(7)"});
}

// After a load the value models edit the new document's records.
TEST(TestValueModelsBind, EditsReachTheNewRecordAndTheOldOneIsSilent)
{
    MemoryTestParams first(false);
    MemoryTestParams second(false);
    MemoryTestModel model(&first);
    // The log is attached to params before the bind and still receives the edit made after it. The
    // same params object is therefore rebound rather than replaced.
    SignalLog flagsLog(model.params());
    model.bind(&second);

    model.setPasses(3);
    model.params()->setEnabled(true);
    // This write to the old record is expected to add no line to the log.
    first.enabled.set(true);
    EXPECT_EQ(second.passes, 3u);
    EXPECT_TRUE(second.enabled.get());
    EXPECT_EQ(first.passes, 0u);
    EXPECT_EQ(flagsLog.take(), Log{"enabledChanged(true)"});
}

} // namespace
