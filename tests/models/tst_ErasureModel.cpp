// The erasure options: thresholds clamped into their limits, the two enforced
// rules found by name, the action table, the verification share following the
// chosen standard's minimum, and the order in which a refresh re-announces it all.
#include "ErasureModel.h"
#include "ImagePreferences.h"
#include "QtPrinters.h"
#include "SignalLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using orvik::image_configuration::preferences::ErasureModel;
using orvik::image_configuration::preferences::ThresholdBoolModel;
using orvik::image_preferences::ErasureData;
using orvik::image_preferences::ErasureRule;

// Puts the sections directly under root, after the kelmora header, with no configuration element,
// and parses the bytes.
std::unique_ptr<orvik::ImagePreferences> parse(const std::string &sections)
{
    const std::string xml = "<root><kelmora type=\"orvik-preferences\" version=\"4.10\"/>" + sections + "</root>";
    return std::make_unique<orvik::ImagePreferences>(std::vector<std::uint8_t>(xml.begin(), xml.end()), false, false);
}

struct ThresholdCase
{
    const char *name;
    // Picks one of the ThresholdBoolModel objects that the ErasureModel hands out.
    std::function<ThresholdBoolModel *(ErasureModel &)> subModel;
    // Signed and 64-bit, so that negative values and values past the 32-bit signed range can be
    // tried.
    qint64 written;
    unsigned stored;
};

class ErasureThresholds : public ::testing::TestWithParam<ThresholdCase>
{};

// The signal carries the stored number in every case, so a field that showed
// an out-of-range number is corrected, and writing the stored number still
// tells the field.
TEST_P(ErasureThresholds, ClampIntoTheLimitsAndAlwaysAnnounceTheStoredNumber)
{
    const ThresholdCase &c = GetParam();
    ErasureData section;
    ErasureModel model(&section);
    ThresholdBoolModel *threshold = c.subModel(model);
    SignalLog log(threshold);
    threshold->setThreshold(c.written);
    EXPECT_EQ(threshold->threshold(), c.stored);
    EXPECT_EQ(log.take(), QStringList{QStringLiteral("thresholdChanged(%1)").arg(c.stored)});
    threshold->setThreshold(c.stored);
    EXPECT_EQ(log.take(), QStringList{QStringLiteral("thresholdChanged(%1)").arg(c.stored)});
    // resetThreshold re-announces the stored number as well.
    threshold->resetThreshold();
    EXPECT_EQ(log.take(), QStringList{QStringLiteral("thresholdChanged(%1)").arg(c.stored)});
}

const auto remapped = [](ErasureModel &m) { return m.remapped(); };
const auto writeErrors = [](ErasureModel &m) { return m.failOnErasureErrors(); };
const auto readErrors = [](ErasureModel &m) { return m.failOnReadErrors(); };
const auto lowSpeed = [](ErasureModel &m) { return m.failOnLowErasureSpeed(); };
const auto timeout = [](ErasureModel &m) { return m.failOnTimeout(); };

INSTANTIATE_TEST_SUITE_P(
    Limits, ErasureThresholds,
    ::testing::Values(
        ThresholdCase{"RemappedZero", remapped, 0, 0}, ThresholdCase{"RemappedNegative", remapped, -1, 0},
        ThresholdCase{"RemappedLargestSigned", remapped, 2147483647, 2147483647},
        ThresholdCase{"RemappedPastSigned", remapped, 2147483648LL, 2147483647},
        ThresholdCase{"WriteErrorsZero", writeErrors, 0, 1}, ThresholdCase{"WriteErrors5000", writeErrors, 5000, 1000},
        ThresholdCase{"WriteErrorsInside", writeErrors, 7, 7}, ThresholdCase{"ReadErrorsZero", readErrors, 0, 1},
        ThresholdCase{"ReadErrors5000", readErrors, 5000, 1000}, ThresholdCase{"ReadErrorsNegative", readErrors, -5, 1},
        ThresholdCase{"LowSpeedZero", lowSpeed, 0, 1}, ThresholdCase{"LowSpeedPastLimit", lowSpeed, 10001, 10000},
        ThresholdCase{"LowSpeedLimit", lowSpeed, 10000, 10000}, ThresholdCase{"TimeoutZero", timeout, 0, 1},
        ThresholdCase{"TimeoutPastAYear", timeout, 8761, 8760}, ThresholdCase{"TimeoutAYear", timeout, 8760, 8760}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ErasureThresholdLimits, ComeFromTheSection)
{
    ErasureData section;
    ErasureModel model(&section);
    const std::pair<ThresholdBoolModel *, std::pair<unsigned, unsigned>> limits[] = {
        {model.remapped(), {0, 2147483647}},
        {model.failOnErasureErrors(), {1, 1000}},
        {model.failOnReadErrors(), {1, 1000}},
        {model.failOnLowErasureSpeed(), {1, 10000}},
        {model.failOnTimeout(), {1, 8760}}};
    for (const auto &[threshold, range] : limits) {
        EXPECT_EQ(threshold->minThreshold(), range.first);
        EXPECT_EQ(threshold->maxThreshold(), range.second);
    }
}

TEST(ErasureThresholdSwitch, WritesThroughTheSectionWhoseListenerAnnounces)
{
    ErasureData section;
    ErasureModel model(&section);
    SignalLog log(model.failOnReadErrors());
    // The second true adds no signal, while the later write straight to the section's property
    // does, so the announcement comes from the section's listener and not from the setter.
    model.failOnReadErrors()->setValue(true);
    model.failOnReadErrors()->setValue(true);
    EXPECT_TRUE(section.failOnReadErrors.value.get());
    section.failOnReadErrors.value.set(false);
    EXPECT_EQ(log.take(), (QStringList{"valueChanged(true)", "valueChanged(false)"}));
}

TEST(ErasureRules, MissingRuleReadsFalseAndIgnoresWrites)
{
    ErasureData section;
    // Only the enforced-standard rule is present, so the model finds no fallback rule by name.
    section.enforcedRules = {ErasureData::makeEnforcedStandardRule()};
    ErasureModel model(&section);
    SignalLog log(&model);
    EXPECT_FALSE(model.fallbackNistStandardRule());
    EXPECT_FALSE(model.allowFallbackNistStandardRuleEditing());
    // Setting the missing rule changes nothing, and no rule is added, as the unchanged count of
    // one shows.
    model.setFallbackNistStandardRule(true);
    EXPECT_FALSE(model.fallbackNistStandardRule());
    EXPECT_EQ(section.enforcedRules.size(), 1u);
    EXPECT_TRUE(model.allowEnforcedStandardRuleEditing());
    model.setEnforcedStandardRule(true);
    EXPECT_TRUE(section.enforcedRules[0].enabled.get());
    EXPECT_EQ(log.take(), QStringList{"enforcedStandardRuleChanged(true)"});
}

TEST(ErasureRules, TheFirstOfTwoRulesOfOneNameIsEdited)
{
    ErasureData section;
    section.enforcedRules = {ErasureData::makeFallbackNistStandardRule(), ErasureData::makeEnforcedStandardRule(),
                             ErasureData::makeEnforcedStandardRule()};
    ErasureModel model(&section);
    // Rules are looked up by name in list order, so only the first enforced-standard rule, at
    // index 1, is switched on.
    model.setEnforcedStandardRule(true);
    EXPECT_TRUE(section.enforcedRules[1].enabled.get());
    EXPECT_FALSE(section.enforcedRules[2].enabled.get());
}

TEST(ErasureRules, DocumentChangesOfARuleReachQmlAfterEveryBind)
{
    ErasureData first;
    ErasureData second;
    second.enforcedRules = {ErasureData::makeEnforcedStandardRule(), ErasureData::makeFallbackNistStandardRule()};
    ErasureModel model(&first);
    // The model is rebound from first, which has no rules, to second.
    model.bind(&second);
    SignalLog log(&model);
    // Changes made directly on the second section's rules, one to enabled and one to allowEditing,
    // each reach the model as one signal.
    second.enforcedRules[1].enabled.set(true);
    second.enforcedRules[0].allowEditing.set(false);
    EXPECT_EQ(log.take(),
              (QStringList{"fallbackNistStandardRuleChanged(true)", "allowEnforcedStandardRuleEditingChanged(false)"}));
}

TEST(ErasureAction, UnknownTextsReadAsInterruptAndUnknownValuesStoreNoText)
{
    const std::pair<std::string, ErasureModel::ActionIfNotPossible> reads[] = {{"interrupt", ErasureModel::Interrupt},
                                                                               {"fail", ErasureModel::Fail},
                                                                               {"halt", ErasureModel::Interrupt},
                                                                               {"", ErasureModel::Interrupt}};
    // Any text other than fail reads as Interrupt, the empty and unrecognised ones included.
    for (const auto &[text, action] : reads) {
        ErasureData section;
        section.actionIfNotPossible = text;
        ErasureModel model(&section);
        EXPECT_EQ(model.actionIfNotPossible(), action) << text;
    }

    ErasureData section;
    section.actionIfNotPossible = "interrupt";
    ErasureModel model(&section);
    SignalLog log(&model);
    model.setActionIfNotPossible(ErasureModel::Fail);
    EXPECT_EQ(section.actionIfNotPossible, "fail");
    model.setActionIfNotPossible(ErasureModel::Fail);
    // 7 names no action, so the section's text is cleared; the log holds two entries, for Fail and
    // for the cleared text, because the repeated Fail is silent.
    model.setActionIfNotPossible(static_cast<ErasureModel::ActionIfNotPossible>(7));
    EXPECT_EQ(section.actionIfNotPossible, "");
    EXPECT_EQ(log.take().size(), 2);
}

TEST(ErasureOptions, PlainSettersCompareFirstAndSelfTestIgnoresNoChoice)
{
    ErasureData section;
    ErasureModel model(&section);
    SignalLog log(&model);
    model.setRemoveHiddenAreas(true);
    model.setRemoveHiddenAreas(true);
    // useWriteSame's signal carries no argument, and only one of the two equal writes is logged.
    model.setUseWriteSame(false);
    model.setUseWriteSame(false);
    model.setDriveSelfTestType(3);
    // The largest unsigned value is ignored: the type stays 3 and no second
    // driveSelfTestTypeChanged appears.
    model.setDriveSelfTestType(static_cast<unsigned>(-1));
    model.setMaxSimultaneousErasures(3);
    model.setVerification(40);
    EXPECT_EQ(section.driveSelfTest.type, 3u);
    EXPECT_EQ(section.verification, 40u);
    EXPECT_EQ(log.take(),
              (QStringList{"removeHiddenAreasChanged(true)", "useWriteSameChanged()", "driveSelfTestTypeChanged(3)",
                           "maxSimultaneousErasuresChanged(3)", "verificationChanged(40)"}));
    // resetVerification re-announces the stored 40.
    model.resetVerification();
    EXPECT_EQ(log.take(), QStringList{"verificationChanged(40)"});
}

// A slider clamps its shown value to its range at once; while the limits are
// re-announced it must not write a value clamped to a stale range back.
TEST(ErasureRefresh, AnnouncesLimitsBeforeValuesInsidePendingSettings)
{
    ErasureData section;
    section.enforcedRules = {ErasureData::makeEnforcedStandardRule(), ErasureData::makeFallbackNistStandardRule()};
    section.maxMaxSimultaneousErasures = 8;
    section.maxSimultaneousErasures = 6;
    section.setMinVerification(20);
    section.verification = 30;
    ErasureModel model(&section);
    SignalLog log(&model);
    // Records whether the model reports pending settings at the moment each chosen signal fires.
    QStringList pendingWhenSent;
    const auto recordPending = [&](const char *name) {
        // The inner lambda copies name because it outlives the call to recordPending, while model
        // and pendingWhenSent are captured by reference and live for the whole test.
        return [&, name] { pendingWhenSent << QStringLiteral("%1:%2").arg(name).arg(model.pendingSettings()); };
    };
    QObject::connect(&model, &ErasureModel::maxMaxSimultaneousErasuresChanged, recordPending("limit"));
    QObject::connect(&model, &ErasureModel::verificationChanged, recordPending("verification"));
    QObject::connect(&model, &ErasureModel::removeHiddenAreasChanged, recordPending("hidden"));

    model.notifyAll();
    // Plain options and rules go out first, then pendingSettings turns true, the
    // simultaneous-erasure limit precedes its value, the minimum verification precedes the
    // verification, and finally pendingSettings falls.
    EXPECT_EQ(log.take(),
              (QStringList{"driveSelfTestTypeChanged(0)", "removeHiddenAreasChanged(false)",
                           "preserveRecoveryPartitionChanged(false)", "storeErasureProgressChanged(false)",
                           "actionIfNotPossibleChanged()", "failOnRemappedSectorsChanged(false)",
                           "failOnFailedSelfTestChanged(false)", "enforcedStandardRuleChanged(false)",
                           "allowEnforcedStandardRuleEditingChanged(true)", "fallbackNistStandardRuleChanged(false)",
                           "allowFallbackNistStandardRuleEditingChanged(true)", "useWriteSameChanged()",
                           "pendingSettingsChanged(true)", "maxMaxSimultaneousErasuresChanged(8)",
                           "maxSimultaneousErasuresChanged(6)", "minVerificationChanged(20)", "verificationChanged(30)",
                           "pendingSettingsChanged(false)"}));
    // hidden:0 shows that removeHiddenAreas is sent before the pending phase, while the limit and
    // the verification are sent inside it.
    EXPECT_EQ(pendingWhenSent, (QStringList{"hidden:0", "limit:1", "verification:1"}));
    EXPECT_FALSE(model.pendingSettings());
}

TEST(ErasureRanges, FollowTheSectionsLimits)
{
    ErasureData section;
    ErasureModel model(&section);
    // With a limit of 0 the range is 0 to 1; with 256 it is 1 to 256.
    section.maxMaxSimultaneousErasures = 0;
    EXPECT_EQ(model.minMaxSimultaneousErasures(), 0u);
    EXPECT_EQ(model.maxMaxSimultaneousErasures(), 1u);
    section.maxMaxSimultaneousErasures = 256;
    EXPECT_EQ(model.minMaxSimultaneousErasures(), 1u);
    EXPECT_EQ(model.maxMaxSimultaneousErasures(), 256u);
    // With a section minimum of 120, the reported minimum stops at 100 while the maximum becomes
    // 120.
    section.minVerification.set(120);
    EXPECT_EQ(model.minVerification(), 100u);
    EXPECT_EQ(model.maxVerification(), 120u);
}

// Choosing a stricter standard raises the minimum through the document's
// rules; the share shown follows before the new minimum is announced.
TEST(ErasureVerification, FollowsARaisedMinimumFromTheChosenStandard)
{
    // Standard 0 is selected at first, and the section's own verification is 5.
    auto document = parse("<erasure_standards type=\"array\" key=\"standard\">"
                          "<standard selected=\"true\" enabled=\"true\" id=\"gost\" name=\"A\"/>"
                          "<standard enabled=\"true\" id=\"km_ssd\" name=\"B\"/></erasure_standards>"
                          "<erasure><verification>5</verification></erasure>");
    ErasureModel model(&document->erasure);
    // bind is called with the very section the model was built on.
    model.bind(&document->erasure);
    ASSERT_EQ(model.verification(), 5u);
    SignalLog log(&model);
    // Selecting standard 1 raises the minimum to 100; the share of 5 is lifted to 100 and
    // announced before the new minimum.
    document->erasureStandards.selected.set(std::optional<unsigned char>(1));
    EXPECT_EQ(model.verification(), 100u);
    EXPECT_EQ(log.take(), (QStringList{"verificationChanged(100)", "minVerificationChanged(100)"}));
    // Going back to standard 0 lowers the minimum to 1 but leaves the share at 100, so only the
    // minimum is announced.
    document->erasureStandards.selected.set(std::optional<unsigned char>(0));
    EXPECT_EQ(model.verification(), 100u);
    EXPECT_EQ(log.take(), QStringList{"minVerificationChanged(1)"});
}

} // namespace
